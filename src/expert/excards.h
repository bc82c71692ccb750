// Cards as bits under a trump suit, for the expert's search. A hand is a
// 32-bit set: eight bits a suit, trump first, then the other suits in their
// usual order. Within a suit a higher bit beats a lower one, so the bowers
// sit at the top of the trump group and the left bower leaves its own suit.
// With no trump (the trump suit notrump of cards/euchre.h) each suit is the
// group of its number, ranked nine to ace, and no group is trump: the search
// is told so (OPENTABLE).
#pragma once

#include <cstdint>

using CARDSET = std::uint32_t;

constexpr int nocard = -1;

// The group (0 trump, 1..3 the others; with no trump the suit's number) and
// the bit of a card number 0..23 (suit * 6 + rank, rank 0 the nine .. 5 the
// ace) under the trump suit.
int cardbit(int cardnum, int trumpsuit);
// The card number of a bit: the inverse of cardbit.
int cardofbit(int bit, int trumpsuit);
// The suit a card counts as under the trump: the left bower is trump.
int effectivesuit(int cardnum, int trumpsuit);
// The same while bidding too: before trump is made (trumpsuit < 0) a card
// counts as its printed suit.
int suitunder(int cardnum, int trumpsuit);

inline int groupofbit(int bit) {
    return bit >> 3;
}
inline CARDSET groupmask(int group) {
    return CARDSET{0xFFu} << (8 * group);
}
inline CARDSET bitof(int bit) {
    return CARDSET{1} << bit;
}
inline int lowestbit(CARDSET set) {
    return __builtin_ctz(set);
}
inline int highestbit(CARDSET set) {
    return 31 - __builtin_clz(set);
}
// Counted in the word itself: the baseline x86-64 the package is built for
// has no popcount instruction, and the library call it would make instead
// costs the solver a few per cent.
inline int countcards(CARDSET set) {
    set = set - ((set >> 1) & 0x55555555u);
    set = (set & 0x33333333u) + ((set >> 2) & 0x33333333u);
    set = (set + (set >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((set * 0x01010101u) >> 24);
}

// The cards as one set of bits under the trump suit.
CARDSET setofcards(const signed char* cards, int count, int trumpsuit);
