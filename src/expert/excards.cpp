/*
 * Translates card numbers to bit positions under a trump suit and back. cardbit picks a group and
 * a slot, cardofbit undoes both, and setofcards gathers a hand's bits. A set doesn't record its
 * trump suit, so decode it with the one that built it.
 */
#include "expert/excards.h"

#include "cards/eutrump.h"

namespace {

// Rank slots in the trump group: nine, ten, (jack), queen, king, ace, then
// the left bower and the right bower above them.
constexpr int trumpslot[6] = {0, 1, 7, 2, 3, 4};
constexpr int leftbowerslot = 6;

int groupofsuit(int suit, int trumpsuit) {
    if (suit == trumpsuit) {
        return 0;
    }
    // Suits below trump shift up past group 0: with trump 2, suits 0, 1, 3 become groups 1, 2, 3.
    return suit < trumpsuit ? suit + 1 : suit;
}

int suitofgroup(int group, int trumpsuit) {
    if (group == 0) {
        return trumpsuit;
    }
    return group - 1 < trumpsuit ? group - 1 : group;
}

} // namespace

int effectivesuit(int cardnum, int trumpsuit) {
    int suit = cardnum / 6;
    // The flipped low bit pairs suits 0 with 1 and 2 with 3.
    if (cardnum % 6 == 2 && suit == (trumpsuit ^ 1)) {
        return trumpsuit;
    }
    return suit;
}

int suitunder(int cardnum, int trumpsuit) {
    return trumpsuit < 0 ? cardnum / 6 : effectivesuit(cardnum, trumpsuit);
}

int cardbit(int cardnum, int trumpsuit) {
    int suit = cardnum / 6;
    int rank = cardnum % 6;
    if (trumpsuit == notrump) {
        return 8 * suit + rank;
    }
    if (suit == trumpsuit) {
        return trumpslot[rank];
    }
    // Must precede the plain case, which would put card 20 under trump 2 at bit 26, not 6.
    if (rank == 2 && suit == (trumpsuit ^ 1)) {
        return leftbowerslot;
    }
    return 8 * groupofsuit(suit, trumpsuit) + rank;
}

int cardofbit(int bit, int trumpsuit) {
    int group = groupofbit(bit);
    int slot = bit & 7;
    if (trumpsuit == notrump) {
        return slot < 6 ? group * 6 + slot : nocard;
    }
    if (group == 0) {
        if (slot == leftbowerslot) {
            return (trumpsuit ^ 1) * 6 + 2;
        }
        for (int rank = 0; rank < 6; ++rank) {
            if (trumpslot[rank] == slot) {
                return trumpsuit * 6 + rank;
            }
        }
        // Slot 5 holds no trump.
        return nocard;
    }
    return suitofgroup(group, trumpsuit) * 6 + slot;
}

CARDSET setofcards(const signed char* cards, int count, int trumpsuit) {
    CARDSET set = 0;
    for (int n = 0; n < count; ++n) {
        // A repeated card sets the same bit once.
        set |= bitof(cardbit(cards[n], trumpsuit));
    }
    return set;
}
