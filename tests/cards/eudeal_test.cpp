/*
 * Runs dealcards and checks who gets which cards, where they are drawn and how long the deal
 * takes. One test deals from 200 random seeds; those that look at particular cards first queue
 * their draws through forcedrawsinorder, so the deck comes out as 0, 1, 2 and on. Hands are
 * emptied before a repeated deal, and sortok is switched off where the human's cards are to stay
 * in dealt order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "cards/deck_fixture.h"
#include "cards/eucard.h"
#include "cards/euchre.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "platform/random.h"

namespace {

class DealTest : public DeckTest {
  protected:
    // The next draws of the deck come out as cards 0, 1, 2, ... in order.
    static void forcedrawsinorder(int count) {
        for (int k = 0; k < count; k++) {
            // Rounds k * 32768 / 24 up to the smallest 15-bit draw that scales back to k. For k =
            // 1 that is 1366, and 1366 * 24 / 32768 gives 1, where 1365 would still give 0.
            random_force_next((k * 32768 + 23) / 24);
        }
    }

    static void emptyhands() {
        for (PLAYERDATA& seat : player) {
            seat.totalcards = 0;
        }
    }
};

TEST_F(DealTest, EverySeedGivesFiveDistinctCardsEachATurnedUpCardAndThreeLeft) {
    for (unsigned seed = 1; seed <= 200; seed++) {
        emptyhands();
        random_seed(seed);
        dealcards(static_cast<signed char>(seed % 4));
        std::set<int> seen;
        for (const PLAYERDATA& seat : player) {
            ASSERT_EQ(seat.totalcards, 5) << "seed " << seed;
            for (int n = 0; n < 5; n++) {
                ASSERT_GE(seat.card[n], 0);
                ASSERT_LT(seat.card[n], 24);
                seen.insert(seat.card[n]);
            }
        }
        ASSERT_GE(cardturnedup, 0);
        ASSERT_LT(cardturnedup, 24);
        seen.insert(cardturnedup);
        // The set swallows duplicates, so 21 entries, 4 * 5 + 1, prove that no card went out
        // twice.
        ASSERT_EQ(seen.size(), 21u) << "a card dealt twice, seed " << seed;
        int undealt = 0;
        for (int n = 0; n < 24; n++) {
            undealt += card[n].hasbeendelt == 0;
            ASSERT_EQ(card[n].hasbeendelt == 1, seen.count(n) == 1) << "seed " << seed;
        }
        ASSERT_EQ(undealt, 3) << "seed " << seed;
    }
}

TEST_F(DealTest, PacketsOfThreeThenTwoGoRoundFromTheDealersLeft) {
    struct DEALCASE {
        signed char dealer;
        std::vector<signed char> hands[4];
    };
    // With dealer 1, seat 2 comes first and takes 0, 1, 2, seat 3 takes 3, 4, 5, then seats 0 and
    // 1 follow; the second round hands out 12 to 19 in pairs and leaves 20 to be turned up.
    const DEALCASE cases[] = {
        {3, {{0, 1, 2, 12, 13}, {3, 4, 5, 14, 15}, {6, 7, 8, 16, 17}, {9, 10, 11, 18, 19}}},
        {1, {{6, 7, 8, 16, 17}, {9, 10, 11, 18, 19}, {0, 1, 2, 12, 13}, {3, 4, 5, 14, 15}}},
    };
    sortok = 0;
    for (const DEALCASE& c : cases) {
        emptyhands();
        forcedrawsinorder(21);
        dealcards(c.dealer);
        for (int seat = 0; seat < 4; seat++) {
            EXPECT_EQ(std::vector<signed char>(player[seat].card, player[seat].card + 5),
                      c.hands[seat])
                << "dealer " << int(c.dealer) << " seat " << seat;
        }
        EXPECT_EQ(cardturnedup, 20);
    }
}

TEST_F(DealTest, EachCardLandsAtItsPlaceAndTheNameTagsStayVisible) {
    const char* names[4] = {"LEFT", "TOP", "RIGHT", "ME"};
    for (int seat = 0; seat < 4; seat++) {
        std::strcpy(text(player[seat].name), names[seat]);
    }
    sortok = 0;
    debug = 1;
    forcedrawsinorder(21);
    dealcards(3);

    // With debug on, a back shows rank and suit in its lower left corner.
    auto mark = [](signed char cardnum) {
        // Six cards make a suit and the suit symbols start at 3: card 12 gives 12 / 6 + 3 = 5, the
        // club.
        return std::string{static_cast<char>(card[cardnum].name),
                           static_cast<char>(cardnum / 6 + 3)};
    };
    for (int p = 0; p < 5; p++) {
        EXPECT_EQ(console_text(1, 20 - 2 * p, 2), mark(player[0].card[p])) << "seat 0, " << p;
        EXPECT_EQ(console_text(27 + 4 * p, 8, 2), mark(player[1].card[p])) << "seat 1, " << p;
        EXPECT_EQ(console_text(66, 20 - 2 * p, 2), mark(player[2].card[p])) << "seat 2, " << p;
        EXPECT_EQ(console_cell(28 + 4 * p, 19).character, card[player[3].card[p]].name)
            << "seat 3, " << p;
    }
    EXPECT_EQ(console_cell(37, 11).character, card[cardturnedup].name);
    // The names lie on top of the cards. Seat 1's tag takes columns 29 to 31 and its second card
    // starts at column 31, so the tag is whole only if that card does not cover it.
    EXPECT_EQ(console_text(3, 19, 4), "LEFT");
    EXPECT_EQ(console_text(29, 7, 3), "TOP");
    EXPECT_EQ(console_text(67, 19, 5), "RIGHT");
    EXPECT_EQ(console_text(29, 23, 2), "ME");
}

TEST_F(DealTest, TheHumansHandIsArrangedAfterTheDeal) {
    forcedrawsinorder(21);
    dealcards(3); // the human gets QD, KD, AD, 9S, 10S
    EXPECT_EQ(handof(3), (std::vector<std::string>{"AD", "KD", "QD", "10S", "9S"}));
}

TEST_F(DealTest, TheDealIsPacedCardByCard) {
    config.speed = 9; // one millisecond for each unit of a pause
    emptyhands();
    std::int64_t start = machine_clock_ns();
    dealcards(0);
    // Twenty cards at 100, the turned-up card 500, the arranged hand 500.
    EXPECT_EQ((machine_clock_ns() - start) / 1000000, 20 * 100 + 500 + 500);
}

} // namespace
