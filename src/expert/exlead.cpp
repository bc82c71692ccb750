#include "expert/exlead.h"

#include <algorithm>

#include "cards/eutrump.h"
#include "expert/excards.h"
#include "expert/explay.h"
#include "expert/exrandom.h"
#include "expert/exsolver.h"

namespace {

using HAND = std::vector<signed char>;

// The cards the leader cannot place: every other hand in play but the known
// card, in an order that tells nothing of where they lie.
HAND unseencards(const OPENINGDEAL& deal) {
    HAND pool;
    for (int seat = 0; seat < 4; ++seat) {
        if (seat == deal.leader || seat == deal.sittingout) {
            continue;
        }
        for (signed char c : deal.hands[seat]) {
            if (c != deal.knowncard) {
                pool.push_back(c);
            }
        }
    }
    std::sort(pool.begin(), pool.end());
    return pool;
}

// One deal as the leader may imagine it: its own hand and the known card
// where they are, the unseen cards shuffled over the other hands.
OPENTABLE imagineddeal(const OPENINGDEAL& deal, HAND pool, ExpertRandom& random) {
    for (int n = static_cast<int>(pool.size()) - 1; n > 0; --n) {
        std::swap(pool[static_cast<std::size_t>(n)],
                  pool[static_cast<std::size_t>(random.below(n + 1))]);
    }
    OPENTABLE table;
    table.sittingout = static_cast<signed char>(deal.sittingout);
    table.leader = static_cast<signed char>(deal.leader);
    table.trumpless = deal.trumpsuit == notrump;
    std::size_t next = 0;
    for (int seat = 0; seat < 4; ++seat) {
        const HAND& real = deal.hands[seat];
        if (seat == deal.sittingout) {
            continue;
        }
        if (seat == deal.leader) {
            table.hand[seat] =
                setofcards(real.data(), static_cast<int>(real.size()), deal.trumpsuit);
            continue;
        }
        for (signed char c : real) {
            signed char given = c == deal.knowncard ? c : pool[next++];
            table.hand[seat] |= bitof(cardbit(given, deal.trumpsuit));
        }
    }
    return table;
}

// The tricks of the move that stands for the bit: the highest lower or
// equal move of its group, as the solver counts equal cards as one.
int tricksofbit(const std::vector<Solver::MOVEVALUE>& values, int bit) {
    int found = -1;
    int tricks = 0;
    for (const Solver::MOVEVALUE& value : values) {
        if (groupofbit(value.bit) == groupofbit(bit) && value.bit <= bit && value.bit > found) {
            found = value.bit;
            tricks = value.tricks;
        }
    }
    return tricks;
}

// Trumps above plain cards, then by rank, for the stated tie-break; with
// no trump every group is plain.
int leadstrength(int bit, bool trumpless) {
    return groupofbit(bit) == 0 && !trumpless ? 16 + bit : bit & 7;
}

// The lead of most tricks over the imagined deals; the highest of equal ones.
int leadbit(const OPENINGDEAL& deal, int samples, std::uint64_t seed) {
    const HAND& own = deal.hands[deal.leader];
    CARDSET mine = setofcards(own.data(), static_cast<int>(own.size()), deal.trumpsuit);
    int total[32] = {};
    HAND pool = unseencards(deal);
    ExpertRandom random(seed);
    for (int n = 0; n < samples; ++n) {
        OPENTABLE table = imagineddeal(deal, pool, random);
        std::vector<Solver::MOVEVALUE> values = expertsolver().valuemoves(table);
        for (CARDSET rest = mine; rest != 0; rest &= rest - 1) {
            int bit = lowestbit(rest);
            total[bit] += tricksofbit(values, bit);
        }
    }
    const bool trumpless = deal.trumpsuit == notrump;
    int best = -1;
    for (CARDSET rest = mine; rest != 0; rest &= rest - 1) {
        int bit = lowestbit(rest);
        if (best < 0 || total[bit] > total[best] ||
            (total[bit] == total[best] &&
             leadstrength(bit, trumpless) > leadstrength(best, trumpless))) {
            best = bit;
        }
    }
    return best;
}

} // namespace

signed char ownlead(const OPENINGDEAL& deal, int samples, std::uint64_t seed) {
    return static_cast<signed char>(cardofbit(leadbit(deal, samples, seed), deal.trumpsuit));
}

int tricksafterownlead(const OPENINGDEAL& deal, int samples, std::uint64_t seed) {
    int lead = leadbit(deal, samples, seed);
    OPENTABLE table;
    for (int seat = 0; seat < 4; ++seat) {
        const HAND& cards = deal.hands[seat];
        table.hand[seat] =
            seat == deal.sittingout
                ? 0
                : setofcards(cards.data(), static_cast<int>(cards.size()), deal.trumpsuit);
    }
    table.hand[deal.leader] &= ~bitof(lead);
    table.sittingout = static_cast<signed char>(deal.sittingout);
    table.leader = static_cast<signed char>(deal.leader);
    table.trumpless = deal.trumpsuit == notrump;
    table.played = 1;
    table.trick[0] = static_cast<signed char>(lead);
    return expertsolver().tricksforevenseats(table);
}
