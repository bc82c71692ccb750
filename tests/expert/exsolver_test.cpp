#include <array>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "expert/exrandom.h"
#include "expert/exsolver.h"
#include "solver_positions.h"

namespace {

constexpr int hearts = 0;
constexpr int spades = 3;

// "JH" the jack of hearts, "10S" the ten of spades.
signed char cardcalled(const std::string& code) {
    const std::string ranks[6] = {"9", "10", "J", "Q", "K", "A"};
    std::string rank = code.substr(0, code.size() - 1);
    int position = static_cast<int>(std::find(ranks, ranks + 6, rank) - ranks);
    return static_cast<signed char>(std::string("HDCS").find(code.back()) * 6 +
                                    static_cast<std::size_t>(position));
}

CARDSET handof(std::initializer_list<const char*> codes, int trumpsuit) {
    CARDSET set = 0;
    for (const char* code : codes) {
        set |= bitof(cardbit(cardcalled(code), trumpsuit));
    }
    return set;
}

struct ENDING {
    const char* name;
    int trumpsuit;
    std::initializer_list<const char*> hands[4];
    int leader;
    int sittingout;
    int eventricks;
};

// Worked by hand. Seat 0 and 2 against 1 and 3, the leader first.
const ENDING endings[] = {
    // The right bower takes the last trick from the ace of trump.
    {"one trick, the bower wins", hearts, {{"JH"}, {"AH"}, {"9C"}, {"9S"}}, 1, -1, 1},
    // Off-suit aces are trumped: seat 1 leads the ace of clubs, seat 2
    // trumps it with the nine and then leads the ace of spades.
    {"two tricks, the ace is trumped",
     hearts,
     {{"10D", "9D"}, {"AC", "KC"}, {"9H", "AS"}, {"QD", "10S"}},
     1,
     -1,
     2},
    // The defenders hold both bowers: leading trump draws the queen and the
    // last trick goes to the ace of clubs.
    {"three tricks, a euchre",
     spades,
     {{"QS", "9D", "10D"}, {"JS", "JC", "AD"}, {"10H", "9H", "KH"}, {"AC", "KD", "QD"}},
     0,
     -1,
     0},
    // A march: every trump is the maker's.
    {"three tricks, a march",
     hearts,
     {{"JH", "JD", "AH"}, {"AC", "KC", "QC"}, {"AS", "KS", "QS"}, {"9C", "10C", "AD"}},
     0,
     -1,
     3},
    // A lone hand in spades, partner out: the left bower is caught by the
    // right, the ace of diamonds is trumped.
    {"three tricks, alone",
     spades,
     {{"JS", "AS", "AH"}, {"JC", "AD", "KD"}, {}, {"QS", "9H", "10H"}},
     0,
     2,
     3},
};

} // namespace

TEST(ExpertSolver, HandWorkedEndings) {
    Solver solver;
    for (const ENDING& ending : endings) {
        OPENTABLE table;
        for (int seat = 0; seat < 4; ++seat) {
            table.hand[seat] = handof(ending.hands[seat], ending.trumpsuit);
        }
        table.leader = static_cast<signed char>(ending.leader);
        table.sittingout = static_cast<signed char>(ending.sittingout);
        EXPECT_EQ(solver.tricksforevenseats(table), ending.eventricks) << ending.name;
        EXPECT_EQ(bruteforce(table), ending.eventricks) << ending.name;
    }
}

// Random positions of one to three cards a seat, some mid-trick, some with
// a seat sitting out: the solver, each move's value and the threshold test
// agree with the search that prunes nothing.
TEST(ExpertSolver, AgreesWithBruteForce) {
    ExpertRandom random(12);
    Solver solver;
    for (int round = 0; round < 400; ++round) {
        const OPENTABLE table = randomposition(random, 1, 3);
        int expected = bruteforce(table);
        ASSERT_EQ(solver.tricksforevenseats(table), expected) << "round " << round;
        int total = expected;
        int mover = seattoplay(table);
        int left = countcards(table.hand[mover]);
        for (const Solver::MOVEVALUE& move : solver.valuemoves(table)) {
            OPENTABLE after = table;
            const int even = playcard(after, move.bit) + bruteforce(after);
            ASSERT_EQ(move.tricks, mover % 2 == 0 ? even : left - even) << "round " << round;
            total = mover % 2 == 0 ? std::max(total, even) : std::min(total, even);
        }
        EXPECT_EQ(total, expected);
        for (int k = 1; k <= left; ++k) {
            ASSERT_EQ(solver.atleast(table, k), expected >= k) << "round " << round;
        }
    }
}

// Cards that nothing left in play separates are one move: with the ace,
// king and ten of clubs and only lower clubs out, the leader has one club
// move, not three.
TEST(ExpertSolver, EqualCardsAreOneMove) {
    Solver solver;
    OPENTABLE table;
    table.hand[0] = handof({"AC", "KC", "10C"}, hearts);
    table.hand[1] = handof({"9D", "10D", "QD"}, hearts);
    table.hand[2] = handof({"9S", "10S", "QS"}, hearts);
    table.hand[3] = handof({"KD", "AD", "KS"}, hearts);
    EXPECT_EQ(solver.valuemoves(table).size(), 1u);
    table.hand[3] = handof({"KD", "AD", "QC"}, hearts);
    // The queen of clubs splits the ten from the king.
    EXPECT_EQ(solver.valuemoves(table).size(), 2u);
}
