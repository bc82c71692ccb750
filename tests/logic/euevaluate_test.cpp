/*
 * Checks how a hand is turned into a bid when hearts are trump. A hand is written as card values,
 * best first, turned round by worstfirst and passed to evaluatehand, which answers 0 for pass, 1
 * for ordering up or 2 for going alone. One test sweeps all possible hands against general rules,
 * another pins places where the bid changes, and two more hold single examples. The last test
 * checks the number a hand is packed into. The helpers that read the shared deck value it for
 * hearts first, so they do not depend on an earlier test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "cards/deck_fixture.h"
#include "cards/eucard.h"
#include "cards/euchre.h"
#include "logic/eulogic.h"
#include "rules/eugmplay.h"

namespace {

class EvaluateTest : public DeckTest {
  protected:
    // Distinct cards with these values under hearts as the bidding rounds
    // value them (the jack of diamonds still a diamond), worst first.
    static std::vector<signed char> handofvalues(const std::vector<int>& values) {
        initializecards();
        setcardvalue(0);
        std::vector<signed char> hand;
        for (int value : values) {
            // Takes the lowest-numbered card of the wanted value that is not yet in the hand.
            // Plain values are shared between suits, so {5, 5} yields two different aces, while a
            // second 12 would run to 24.
            signed char n = 0;
            while (n < 24 && (card[n].value != value ||
                              std::find(hand.begin(), hand.end(), n) != hand.end())) {
                n++;
            }
            // The fatal ASSERT forms cannot be used in a function that returns a value.
            EXPECT_LT(n, 24) << "no card left with value " << value;
            hand.push_back(n);
        }
        // Nothing is sorted here: the result is worst first only if the caller wrote the values
        // best first.
        std::reverse(hand.begin(), hand.end());
        return hand;
    }
};

// The values worst first, so that the judgement has to sort them.
std::vector<int> worstfirst(const std::vector<int>& values) {
    return std::vector<int>(values.rbegin(), values.rend());
}

// Every hand five cards can make under hearts, as the values of its cards
// best first, in the order of hands: best first card, then second, ...
std::vector<std::vector<int>> everyhand() {
    initializecards();
    setcardvalue(0);
    // The set merges hands that differ only in suits and keeps the rest in ascending order,
    // compared value by value. The test of known hands relies on that order when it steps to a
    // neighbouring hand.
    std::set<std::vector<int>> hands;
    // Each index starts above the one before, so no card is taken twice and each of the 42504
    // choices of five comes up once.
    for (int a = 0; a < 24; ++a) {
        for (int b = a + 1; b < 24; ++b) {
            for (int c = b + 1; c < 24; ++c) {
                for (int d = c + 1; d < 24; ++d) {
                    for (int e = d + 1; e < 24; ++e) {
                        std::vector<int> hand = {card[a].value, card[b].value, card[c].value,
                                                 card[d].value, card[e].value};
                        // An ascending sort through reverse iterators leaves the largest value
                        // first. Without it the same values met in another deck order would count
                        // as separate hands.
                        std::sort(hand.rbegin(), hand.rend());
                        hands.insert(hand);
                    }
                }
            }
        }
    }
    return {hands.begin(), hands.end()};
}

// The numbers evaluatehand answers with; the later tables of judged hands write them out as 0, 1
// and 2.
constexpr int pass = 0;
constexpr int orderup = 1;
constexpr int alone = 2;

// The trumps in the hand, and whether the bowers are among them.
struct TRUMPS {
    int count = 0;
    bool right = false;
    bool left = false;
};

TRUMPS trumpsof(const std::vector<int>& values) {
    TRUMPS trumps;
    for (int value : values) {
        // Trumps have the values 6 to 12 and plain cards 0 to 5, so {12, 10, 9, 8, 5} holds four
        // trumps.
        trumps.count += value >= 6 ? 1 : 0;
        trumps.right = trumps.right || value == 12;
        trumps.left = trumps.left || value == 11;
    }
    return trumps;
}

// What every hand leads to, by the kinds of hand a player knows: alone
// with both bowers and two trumps more, or with the right bower and the
// four trumps below the left; never a bid without a trump; five trumps
// without the right bower order up; and of the right bower with four
// plain cards only three aces and a king.
TEST_F(EvaluateTest, EveryHandBidsAsItsKindSays) {
    // Counted so that the check after the loop fails if hardly any hands were made, when the loop
    // itself would have tested next to nothing.
    int hands = 0;
    for (const std::vector<int>& values : everyhand()) {
        // The temporary vector lives until the end of this statement, which is long enough for the
        // call.
        const int bid = evaluatehand(worstfirst(values).data(), 5);
        const TRUMPS trumps = trumpsof(values);
        // {12, 11, 7, 6, 0} meets the first half with four trumps and {12, 10, 9, 8, 6} the second
        // with five. {12, 10, 9, 8, 5} has four trumps but no left bower and meets neither.
        const bool lone = (trumps.right && trumps.left && trumps.count >= 4) ||
                          (trumps.right && !trumps.left && trumps.count == 5);
        // Compares both ways, so it catches a lone bid too many as well as one missing. The checks
        // below bind only their own kinds of hand.
        EXPECT_EQ(bid == alone, lone) << testing::PrintToString(values);
        if (trumps.count == 0) {
            EXPECT_EQ(bid, pass) << testing::PrintToString(values);
        }
        if (trumps.count == 5 && !trumps.right) {
            EXPECT_EQ(bid, orderup) << testing::PrintToString(values);
        }
        if (trumps.count == 1 && trumps.right) {
            const bool acesandking = values == std::vector<int>{12, 5, 5, 5, 4};
            EXPECT_EQ(bid != pass, acesandking) << testing::PrintToString(values);
        }
        ++hands;
    }
    EXPECT_GT(hands, 1000);
}

// Runs lie in the ascending order of everyhand, so first is the lowest hand of a run and last the
// highest. A run of one hand names it twice.
struct EDGECASE {
    std::vector<int> first;
    std::vector<int> last;
    int bid;
    int before; // the bid of the hand just below the first
    int after;  // the bid of the hand just above the last
};

// Each run of hands that bid alike, by its first and last hand, and the
// hands just outside it in the order of hands.
TEST_F(EvaluateTest, KnownHandsAndTheBidsTheyLeadTo) {
    // The bid does not simply rise with the hand: {12, 11, 5, 4, 1} orders up although the hands
    // on both sides of it pass. Each run is therefore pinned at its two ends and their neighbours,
    // and the hands between are not looked at here.
    const EDGECASE runs[] = {
        {{12, 11, 10, 6, 0}, {12, 11, 10, 9, 8}, alone, orderup, pass},
        {{12, 11, 10, 0, 0}, {12, 11, 10, 5, 5}, orderup, alone, alone},
        {{12, 11, 9, 6, 0}, {12, 11, 9, 8, 7}, alone, orderup, orderup},
        {{12, 11, 9, 0, 0}, {12, 11, 9, 5, 5}, orderup, alone, alone},
        {{12, 11, 8, 6, 0}, {12, 11, 8, 7, 6}, alone, orderup, orderup},
        {{12, 11, 8, 0, 0}, {12, 11, 8, 5, 5}, orderup, alone, alone},
        {{12, 11, 7, 6, 0}, {12, 11, 7, 6, 5}, alone, orderup, orderup},
        {{12, 11, 5, 4, 4}, {12, 11, 7, 5, 5}, orderup, pass, alone},
        {{12, 11, 5, 4, 1}, {12, 11, 5, 4, 1}, orderup, pass, pass},
        {{12, 11, 5, 3, 3}, {12, 11, 5, 3, 3}, orderup, pass, pass},
        {{12, 11, 5, 2, 2}, {12, 11, 5, 3, 0}, orderup, pass, pass},
        {{12, 11, 5, 1, 0}, {12, 11, 5, 1, 0}, orderup, pass, pass},
        {{12, 10, 9, 8, 6}, {12, 10, 9, 8, 7}, alone, orderup, pass},
        {{12, 10, 9, 8, 0}, {12, 10, 9, 8, 5}, orderup, alone, alone},
        {{12, 10, 9, 7, 6}, {12, 10, 9, 7, 6}, alone, orderup, orderup},
        {{12, 10, 9, 0, 0}, {12, 10, 9, 7, 5}, orderup, alone, alone},
        {{12, 10, 8, 7, 6}, {12, 10, 8, 7, 6}, alone, orderup, orderup},
        {{12, 10, 5, 5, 0}, {12, 10, 8, 7, 5}, orderup, pass, alone},
        {{12, 9, 8, 7, 6}, {12, 9, 8, 7, 6}, alone, orderup, pass},
        {{12, 9, 8, 4, 0}, {12, 9, 8, 7, 5}, orderup, pass, alone},
        {{12, 9, 8, 3, 1}, {12, 9, 8, 3, 1}, orderup, pass, pass},
        {{12, 9, 5, 5, 0}, {12, 9, 8, 1, 0}, orderup, pass, pass},
        {{12, 8, 7, 4, 3}, {12, 8, 7, 6, 5}, orderup, pass, pass},
        {{12, 8, 6, 5, 0}, {12, 8, 6, 5, 5}, orderup, pass, pass},
        {{12, 7, 6, 5, 0}, {12, 7, 6, 5, 5}, orderup, pass, pass},
        {{12, 7, 5, 5, 0}, {12, 7, 5, 5, 5}, orderup, pass, pass},
        {{12, 6, 5, 5, 5}, {12, 6, 5, 5, 5}, orderup, pass, pass},
        {{12, 5, 5, 5, 4}, {12, 5, 5, 5, 4}, orderup, pass, pass},
        {{11, 10, 9, 4, 1}, {11, 10, 9, 8, 7}, orderup, pass, pass},
        {{11, 10, 8, 4, 0}, {11, 10, 8, 7, 6}, orderup, pass, pass},
        {{11, 10, 7, 4, 3}, {11, 10, 7, 6, 5}, orderup, pass, pass},
        {{11, 10, 6, 5, 0}, {11, 10, 6, 5, 5}, orderup, pass, pass},
        {{11, 10, 5, 5, 5}, {11, 10, 5, 5, 5}, orderup, pass, pass},
        {{11, 9, 8, 5, 0}, {11, 9, 8, 7, 6}, orderup, pass, pass},
        {{11, 9, 7, 5, 5}, {11, 9, 7, 6, 5}, orderup, pass, pass},
        {{11, 9, 6, 5, 0}, {11, 9, 6, 5, 5}, orderup, pass, pass},
        {{11, 9, 5, 5, 5}, {11, 9, 5, 5, 5}, orderup, pass, pass},
        {{11, 8, 7, 6, 4}, {11, 8, 7, 6, 5}, orderup, pass, pass},
        {{11, 8, 7, 5, 5}, {11, 8, 7, 5, 5}, orderup, pass, pass},
        {{11, 8, 6, 5, 4}, {11, 8, 6, 5, 5}, orderup, pass, pass},
        {{11, 8, 5, 5, 5}, {11, 8, 5, 5, 5}, orderup, pass, pass},
        {{11, 7, 6, 5, 5}, {11, 7, 6, 5, 5}, orderup, pass, pass},
        {{11, 7, 5, 5, 5}, {11, 7, 5, 5, 5}, orderup, pass, pass},
        {{10, 9, 8, 5, 4}, {10, 9, 8, 7, 6}, orderup, pass, pass},
        {{10, 9, 7, 5, 5}, {10, 9, 7, 6, 5}, orderup, pass, pass},
        {{10, 9, 6, 5, 4}, {10, 9, 6, 5, 5}, orderup, pass, pass},
        {{10, 8, 7, 6, 5}, {10, 8, 7, 6, 5}, orderup, pass, pass},
        {{10, 8, 6, 5, 5}, {10, 8, 6, 5, 5}, orderup, pass, pass},
        {{10, 7, 6, 5, 5}, {10, 7, 6, 5, 5}, orderup, pass, pass},
        {{9, 8, 7, 6, 5}, {9, 8, 7, 6, 5}, orderup, pass, pass},
    };
    const std::vector<std::vector<int>> hands = everyhand();
    const auto bidof = [](const std::vector<int>& values) {
        return evaluatehand(worstfirst(values).data(), 5);
    };
    for (const EDGECASE& run : runs) {
        const auto first = std::find(hands.begin(), hands.end(), run.first);
        const auto last = std::find(hands.begin(), hands.end(), run.last);
        // A row naming an impossible hand, such as one with two 12s, stops here before an end
        // iterator is stepped from or read.
        ASSERT_TRUE(first != hands.end() && last != hands.end())
            << testing::PrintToString(run.first) << " or " << testing::PrintToString(run.last)
            << " is no hand";
        EXPECT_EQ(bidof(run.first), run.bid) << testing::PrintToString(run.first);
        EXPECT_EQ(bidof(run.last), run.bid) << testing::PrintToString(run.last);
        // Below {12, 11, 10, 6, 0} comes {12, 11, 10, 5, 5}, which orders up. The guard keeps a
        // run starting at the lowest hand from reading in front of the vector.
        if (first != hands.begin()) {
            EXPECT_EQ(bidof(*(first - 1)), run.before) << testing::PrintToString(*(first - 1));
        }
        // {12, 11, 10, 9, 8} is the highest hand, so the after value in the first row is a filler
        // and is not compared.
        if (last + 1 != hands.end()) {
            EXPECT_EQ(bidof(*(last + 1)), run.after) << testing::PrintToString(*(last + 1));
        }
    }
}

TEST_F(EvaluateTest, HandsJudgedByTheirValues) {
    struct HANDCASE {
        std::vector<int> values;
        int result;
    };
    // One low card can decide: {12, 9, 8, 3, 1} orders up and {12, 9, 8, 3, 0} passes.
    const HANDCASE cases[] = {
        {{12, 11, 10, 9, 8}, 2}, {{12, 11, 7, 6, 0}, 2}, {{12, 11, 6, 5, 0}, 1},
        {{12, 10, 9, 8, 6}, 2},  {{12, 10, 9, 8, 5}, 1}, {{11, 10, 9, 8, 7}, 1},
        {{10, 9, 8, 7, 6}, 1},   {{9, 8, 7, 6, 5}, 1},   {{10, 9, 8, 7, 5}, 1},
        {{12, 11, 5, 1, 0}, 1},  {{12, 11, 5, 5, 0}, 1}, {{12, 11, 5, 0, 0}, 0},
        {{12, 11, 5, 3, 1}, 0},  {{12, 11, 5, 4, 0}, 0}, {{12, 11, 4, 4, 3}, 0},
        {{12, 5, 5, 5, 4}, 1},   {{12, 5, 5, 4, 4}, 0},  {{12, 9, 8, 3, 1}, 1},
        {{12, 9, 8, 3, 0}, 0},   {{5, 5, 5, 4, 4}, 0},
    };
    for (const HANDCASE& c : cases) {
        EXPECT_EQ(evaluatehand(worstfirst(c.values).data(), 5), c.result)
            << testing::PrintToString(c.values);
    }
}

TEST_F(EvaluateTest, SixCardsAreJudgedByTheirBestFive) {
    struct SIXCASE {
        std::vector<int> values;
        int result;
    };
    // {12, 5, 5, 4, 4, 4} is judged as {12, 5, 5, 4, 4} and passes; {12, 5, 5, 5, 4, 4} is judged
    // as {12, 5, 5, 5, 4} and orders up.
    const SIXCASE cases[] = {
        {{12, 11, 10, 9, 8, 0}, 2},
        {{12, 5, 5, 5, 4, 0}, 1},
        {{12, 5, 5, 4, 4, 4}, 0},
        {{12, 5, 5, 5, 4, 4}, 1},
    };
    for (const SIXCASE& c : cases) {
        // The lowest value stands first in the array, so judging just the first five would drop
        // the best card.
        EXPECT_EQ(evaluatehand(worstfirst(c.values).data(), 6), c.result)
            << testing::PrintToString(c.values);
    }
}

TEST_F(EvaluateTest, HandValueIsTheFirstFiveValuesInBaseThirteen) {
    EXPECT_EQ(power(13, 4), 28561);
    EXPECT_EQ(power(13, 1), 13);
    EXPECT_EQ(power(13, 0), 1);
    EXPECT_EQ(power(13, -2), 1);
    std::vector<signed char> best = handofvalues({12, 11, 10, 9, 8});
    // gethandvalue gives position 0 the greatest weight, so the hand has to be turned back to best
    // first.
    std::reverse(best.begin(), best.end());
    // 12*28561 + 11*2197 + 10*169 + 9*13 + 8 = 368714. Values run from 0 to 12, so in base
    // thirteen the higher number belongs to the hand that is higher card by card.
    EXPECT_EQ(gethandvalue(best.data()), 368714);
    std::vector<signed char> six = handofvalues({10, 6, 5, 5, 0, 12});
    std::reverse(six.begin(), six.end());
    // 10*28561 + 6*2197 + 5*169 + 5*13 + 0 = 299702. The 12 in sixth place is left out although it
    // is the highest, so the cards are taken in the order given.
    EXPECT_EQ(gethandvalue(six.data()), 299702) << "only positions 0 to 4 count";
    EXPECT_EQ(bestfivevalue(worstfirst({12, 11, 10, 9, 8, 0}).data(), 6), 368714)
        << "the same number from values, the lowest of six left out";
}

} // namespace
