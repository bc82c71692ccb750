// Four cards a seat: deep enough that the transposition table is filled and
// read across tricks and the move ordering has choices to make, which the
// positions of one to three cards hardly give.
#include <gtest/gtest.h>

#include "expert/exrandom.h"
#include "expert/exsolver.h"
#include "solver_positions.h"

namespace {

// One solver for every position, so that what its table kept from one
// search must not mislead the next.
TEST(ExpertSolverRandom, FourCardsASeatAgreeWithBruteForce) {
    ExpertRandom random(4004);
    Solver solver;
    for (int round = 0; round < 300; ++round) {
        const OPENTABLE table = randomposition(random, 4, 4);
        const int expected = bruteforce(table);
        ASSERT_EQ(solver.tricksforevenseats(table), expected) << "round " << round;
        const int mover = seattoplay(table);
        const int left = countcards(table.hand[mover]);
        for (const Solver::MOVEVALUE& move : solver.valuemoves(table)) {
            OPENTABLE after = table;
            const int even = playcard(after, move.bit) + bruteforce(after);
            ASSERT_EQ(move.tricks, mover % 2 == 0 ? even : left - even) << "round " << round;
        }
        for (int k = 1; k <= left; ++k) {
            ASSERT_EQ(solver.atleast(table, k), expected >= k) << "round " << round;
        }
    }
}

} // namespace
