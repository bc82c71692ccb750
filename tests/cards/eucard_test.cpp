/*
 * Checks how the deck is built, valued, sorted and drawn, working on the shared card array. Each
 * test starts from DeckTest's fresh table, then sets a trump's values or forces the random draws
 * before it looks at the outcome. Cards are numbered suit times 6 plus rank, and the expected
 * tables and hand-picked numbers rely on that.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <set>
#include <vector>

#include "cards/deck_fixture.h"
#include "cards/eucard.h"
#include "cards/euchre.h"
#include "platform/random.h"

namespace {

using DeckRankingTest = DeckTest;

TEST_F(DeckRankingTest, InitializeRebuildsEveryCardAndKeepsTheBlankOutOfTheDeck) {
    // Spoils every card first, the blank at 24 too, so that one initializecards passed over would
    // show.
    for (CARDDATA& c : card) {
        c = CARDDATA{9, 2, 'x', 1};
    }
    initializecards();
    // A card's name is a single character, so the ten goes by '1'.
    const char names[6] = {'9', '1', 'J', 'Q', 'K', 'A'};
    for (int n = 0; n < 24; n++) {
        EXPECT_EQ(card[n].value, n % 6) << n;
        EXPECT_EQ(card[n].suit, n / 6) << n;
        EXPECT_EQ(card[n].name, names[n % 6]) << n;
        EXPECT_EQ(card[n].hasbeendelt, 0) << n;
    }
    EXPECT_EQ(card[24].hasbeendelt, 1);
    EXPECT_EQ(card[24].suit, -1);
    EXPECT_EQ(card[24].name, 0);
}

// Plain cards are worth 0 to 5 and trumps 6 to 10, with the left bower at 11 and the right at 12.
// Under hearts, card 2 is worth 12 and card 8, the jack of diamonds, 11.
TEST_F(DeckRankingTest, ValueScaleUnderEachTrump) {
    // Cards 0-5 hearts, 6-11 diamonds, 12-17 clubs, 18-23 spades; each suit
    // nine, ten, jack, queen, king, ace.
    const signed char expected[4][24] = {
        {6, 7, 12, 8, 9, 10, 0, 1, 11, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5},
        {0, 1, 11, 3, 4, 5, 6, 7, 12, 8, 9, 10, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5},
        {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7, 12, 8, 9, 10, 0, 1, 11, 3, 4, 5},
        {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 11, 3, 4, 5, 6, 7, 12, 8, 9, 10},
    };
    for (signed char trump = 0; trump < 4; trump++) {
        initializecards();
        setcardvalue(trump);
        for (int n = 0; n < 24; n++) {
            EXPECT_EQ(card[n].value, expected[trump][n]) << "trump " << int(trump) << " card " << n;
            EXPECT_EQ(card[n].suit, n / 6) << "valuing moves no card into the trump suit";
            // The bidder's values, from the card number, with the table turned to another trump.
            setcardvalue(static_cast<signed char>((trump + 1) % 4));
            EXPECT_EQ(valueundertrump(static_cast<signed char>(n), trump), expected[trump][n]);
            // Turned back, because the next card's value is read under this trump again.
            setcardvalue(trump);
        }
        EXPECT_EQ(card[24].value, -1);
    }
}

TEST_F(DeckRankingTest, LeftBowerIsTheOtherJackOfTheColourUntilItTakesTheTrumpSuit) {
    // Indexed by trump: hearts gives 8, the jack of diamonds, and clubs gives 20, the jack of
    // spades.
    const signed char bowers[4] = {8, 2, 20, 14};
    for (signed char trump = 0; trump < 4; trump++) {
        EXPECT_EQ(getleftbower(trump), bowers[trump]) << int(trump);
    }
    // This is the move maketrump makes under hearts. The 0 that getleftbower gives afterwards is
    // also the number of the nine of hearts, so the bower has to be looked up before its suit is
    // changed.
    card[8].suit = 0;
    EXPECT_EQ(getleftbower(0), 0) << "the moved jack of diamonds is no longer found";
    EXPECT_EQ(getleftbower(2), 20);
}

TEST_F(DeckRankingTest, CountTrumpsGoesByValueSoTheUnmovedLeftBowerCounts) {
    setcardvalue(0);
    std::vector<signed char> hand = cardsnamed({"JD", "9C", "AH", "KS", "9H"});
    EXPECT_EQ(card[cardnamed("JD")].suit, 1);
    // The jack of diamonds (11), the ace of hearts (10) and the nine of hearts (6) count, though
    // the jack's suit is still diamonds.
    EXPECT_EQ(counttrumpcards(hand.data(), 5), 3);
    EXPECT_EQ(counttrumpcards(hand.data(), 2), 1);
}

TEST_F(DeckRankingTest, BothSortsAreStableAndOrderByValue) {
    struct SORTCASE {
        std::initializer_list<const char*> hand;
        std::vector<std::string> decending;
        std::vector<std::string> acending;
    };
    // Under clubs the aces of hearts and spades tie at 5. The first two hands hold the same cards
    // with those aces swapped, and both sorts must leave them in the order they came. The third
    // puts the left bower, the jack of spades, above the ace of trumps.
    const SORTCASE cases[] = {
        {{"AH", "AS", "JC", "9D"}, {"JC", "AH", "AS", "9D"}, {"9D", "AH", "AS", "JC"}},
        {{"AS", "AH", "9D", "JC"}, {"JC", "AS", "AH", "9D"}, {"9D", "AS", "AH", "JC"}},
        {{"9D", "JS", "KD", "QH", "AC", "10D"},
         {"JS", "AC", "KD", "QH", "10D", "9D"},
         {"9D", "10D", "QH", "KD", "AC", "JS"}},
    };
    setcardvalue(2);
    for (const SORTCASE& c : cases) {
        std::vector<signed char> down = cardsnamed(c.hand);
        std::vector<signed char> up = down;
        sortcardsdecending(down.data(), static_cast<int>(down.size()));
        sortcardsacending(up.data(), static_cast<int>(up.size()));
        EXPECT_EQ(namesofcards(down.data(), static_cast<int>(down.size())), c.decending);
        EXPECT_EQ(namesofcards(up.data(), static_cast<int>(up.size())), c.acending);
    }
}

TEST_F(DeckRankingTest, SortingOneCardOrNoneTouchesNothingBeyondTheCount) {
    setcardvalue(0);
    // Worth 0 and 12, the pair is out of order for a descending sort, so one that looked past its
    // count of 1 would swap it.
    std::vector<signed char> cards = cardsnamed({"9S", "JH"});
    sortcardsdecending(cards.data(), 1);
    sortcardsacending(cards.data(), 0);
    EXPECT_EQ(namesofcards(cards.data(), 2), (std::vector<std::string>{"9S", "JH"}));
}

TEST_F(DeckRankingTest, RandomChoiceScalesTheDrawIntoKOutcomes) {
    struct DRAW {
        int forced;
        int outcomes;
        int expected;
    };
    // The outcome is the draw times the number of outcomes, divided by 32768 and rounded down:
    // 5461 * 6 = 32766 gives 0, while 5462 * 6 = 32772 gives 1.
    const DRAW draws[] = {{0, 6, 0},     {5461, 6, 0},    {5462, 6, 1},
                          {32767, 6, 5}, {32767, 24, 23}, {16384, 24, 12}};
    for (const DRAW& d : draws) {
        random_force_next(d.forced);
        EXPECT_EQ(randomchoice(d.outcomes), d.expected) << d.forced << " of " << d.outcomes;
    }
}

TEST_F(DeckRankingTest, GetCardDrawsAgainWhenTheCardIsAlreadyDealt) {
    card[5].hasbeendelt = 1;
    // The added 1 makes up for the division rounding down: 6827 scales to card 5, where 6826 would
    // give card 4.
    random_force_next(5 * 32768 / 24 + 1); // card 5
    random_force_next(7 * 32768 / 24 + 1); // card 7
    EXPECT_EQ(getcard(), 7);
    EXPECT_EQ(card[7].hasbeendelt, 1);
}

// A card that can never be drawn would keep getcard looking for ever: the
// draws run beside a watchdog, which ends the test run as failed instead.
TEST_F(DeckRankingTest, GetCardEmptiesTheDeckWithoutRepeatsOrTheBlank) {
    random_seed(4711);
    auto draws = std::async(std::launch::async, [] {
        std::vector<int> cards;
        for (int n = 0; n < 24; n++) {
            cards.push_back(getcard());
        }
        return cards;
    });
    if (draws.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        std::fprintf(stderr, "getcard found no card to draw\n");
        // Ends the process outright, since the future from std::async waits for its thread when
        // destroyed and would hang with it.
        std::_Exit(1);
    }
    std::set<int> drawn;
    for (int cardnum : draws.get()) {
        // Asserted rather than expected, as the number indexes card below. With 24 draws in range
        // and none repeated, the whole deck has come out.
        ASSERT_GE(cardnum, 0);
        ASSERT_LT(cardnum, 24);
        EXPECT_TRUE(drawn.insert(cardnum).second) << "card " << cardnum << " drawn twice";
        EXPECT_EQ(card[cardnum].hasbeendelt, 1);
    }
}

} // namespace
