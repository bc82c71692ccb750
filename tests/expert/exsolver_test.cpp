#include <array>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "expert/exrandom.h"
#include "expert/exsolver.h"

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

// Every move of every seat, nothing pruned, nothing merged.
int bruteforce(OPENTABLE table) {
    if (table.played == 0 && table.hand[table.leader] == 0) {
        return 0;
    }
    int seat = seattoplay(table);
    int players = table.sittingout >= 0 ? 3 : 4;
    bool maximising = seat % 2 == 0;
    int best = maximising ? -1 : 99;
    for (CARDSET rest = legalcards(table); rest != 0; rest &= rest - 1) {
        int bit = lowestbit(rest);
        OPENTABLE next = table;
        next.hand[seat] &= ~bitof(bit);
        next.trick[next.played++] = static_cast<signed char>(bit);
        int value = 0;
        if (next.played == players) {
            int winner = next.leader;
            for (int n = 0; n < trickwinner(next.trick, players); ++n) {
                winner = (winner + 1) & 3;
                winner = winner == next.sittingout ? (winner + 1) & 3 : winner;
            }
            value = winner % 2 == 0 ? 1 : 0;
            next.leader = static_cast<signed char>(winner);
            next.played = 0;
        }
        value += bruteforce(next);
        best = maximising ? std::max(best, value) : std::min(best, value);
    }
    return best;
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
        const std::array<signed char, 24> deck = random.shuffleddeck();
        int trumpsuit = random.below(4);
        int cards = 1 + random.below(3);
        OPENTABLE table;
        table.sittingout = static_cast<signed char>(random.below(4) == 0 ? random.below(4) : -1);
        table.leader = static_cast<signed char>(random.below(4));
        if (table.leader == table.sittingout) {
            table.leader = static_cast<signed char>((table.leader + 1) & 3);
        }
        int players = table.sittingout >= 0 ? 3 : 4;
        int played = random.below(players);
        int next = 0;
        int seat = table.leader;
        for (int n = 0; n < players; ++n) {
            // Seats that have played this trick hold one card fewer.
            int held = n < played ? cards - 1 : cards;
            table.hand[seat] = setofcards(deck.data() + next, held, trumpsuit);
            next += held;
            if (n < played) {
                table.trick[n] = static_cast<signed char>(cardbit(deck[next++], trumpsuit));
            }
            seat = (seat + 1) & 3;
            seat = seat == table.sittingout ? (seat + 1) & 3 : seat;
        }
        table.played = static_cast<signed char>(played);
        int expected = bruteforce(table);
        ASSERT_EQ(solver.tricksforevenseats(table), expected) << "round " << round;
        int total = expected;
        int mover = seattoplay(table);
        int left = countcards(table.hand[mover]);
        for (const Solver::MOVEVALUE& move : solver.valuemoves(table)) {
            OPENTABLE after = table;
            after.hand[mover] &= ~bitof(move.bit);
            after.trick[after.played++] = static_cast<signed char>(move.bit);
            int even;
            if (after.played == players) {
                int winner = after.leader;
                for (int n = 0; n < trickwinner(after.trick, players); ++n) {
                    winner = (winner + 1) & 3;
                    winner = winner == after.sittingout ? (winner + 1) & 3 : winner;
                }
                after.leader = static_cast<signed char>(winner);
                after.played = 0;
                even = (winner % 2 == 0 ? 1 : 0) + bruteforce(after);
            } else {
                even = bruteforce(after);
            }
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
