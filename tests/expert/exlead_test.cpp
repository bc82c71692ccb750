#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "expert/exlead.h"
#include "expert/explay.h"
#include "expert/exrandom.h"

namespace {

using HAND = std::vector<signed char>;

// Twenty of the deck's cards dealt five a seat from a shuffled deck.
std::array<HAND, 4> dealof(const std::array<signed char, 24>& deck) {
    std::array<HAND, 4> hands;
    for (int n = 0; n < 20; ++n) {
        hands[static_cast<std::size_t>(n / 5)].push_back(deck[static_cast<std::size_t>(n)]);
    }
    return hands;
}

// The same deal with the cards of every seat but the leader's moved around.
std::array<HAND, 4> othersmoved(std::array<HAND, 4> hands, int leader, ExpertRandom& random) {
    HAND pool;
    for (int seat = 0; seat < 4; ++seat) {
        if (seat != leader) {
            pool.insert(pool.end(), hands[seat].begin(), hands[seat].end());
        }
    }
    for (int n = static_cast<int>(pool.size()) - 1; n > 0; --n) {
        std::swap(pool[static_cast<std::size_t>(n)],
                  pool[static_cast<std::size_t>(random.below(n + 1))]);
    }
    std::size_t next = 0;
    for (int seat = 0; seat < 4; ++seat) {
        if (seat != leader) {
            for (signed char& c : hands[seat]) {
                c = pool[next++];
            }
        }
    }
    return hands;
}

TEST(ExpertLead, TheLeadDependsOnlyOnWhatTheLeaderSees) {
    ExpertRandom random(41);
    for (int n = 0; n < 40; ++n) {
        std::array<HAND, 4> hands = dealof(random.shuffleddeck());
        int leader = n % 4;
        std::array<HAND, 4> moved = othersmoved(hands, leader, random);
        OPENINGDEAL deal{hands.data(), n % 4, -1, leader, -1};
        OPENINGDEAL other{moved.data(), n % 4, -1, leader, -1};
        signed char lead = ownlead(deal, 6, 99);
        EXPECT_NE(std::find(hands[leader].begin(), hands[leader].end(), lead), hands[leader].end());
        EXPECT_EQ(lead, ownlead(other, 6, 99)) << "deal " << n;
    }
}

// Open-handed the leader takes the best lead for the deal in front of it; a
// lead from its own view can do no better there, and sometimes does worse.
TEST(ExpertLead, ALeadFromTheLeadersViewNeverBeatsTheOpenLead) {
    ExpertRandom random(7);
    int worse = 0;
    for (int n = 0; n < 60; ++n) {
        std::array<HAND, 4> hands = dealof(random.shuffleddeck());
        int trumpsuit = n % 4;
        int sittingout = n % 3 == 0 ? 3 : -1;
        int leader = n % 3 == 0 ? 1 : n % 4;
        int side = leader % 2;
        OPENINGDEAL deal{hands.data(), trumpsuit, sittingout, leader, -1};
        int open = tricksofdeal(hands.data(), trumpsuit, sittingout, leader);
        int own = tricksafterownlead(deal, 4, static_cast<std::uint64_t>(n));
        int openforleader = side == 0 ? open : 5 - open;
        int ownforleader = side == 0 ? own : 5 - own;
        EXPECT_LE(ownforleader, openforleader) << "deal " << n;
        worse += ownforleader < openforleader ? 1 : 0;
    }
    EXPECT_GT(worse, 0);
}

} // namespace
