#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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
            signed char n = 0;
            while (n < 24 && (card[n].value != value ||
                              std::find(hand.begin(), hand.end(), n) != hand.end())) {
                n++;
            }
            EXPECT_LT(n, 24) << "no card left with value " << value;
            hand.push_back(n);
        }
        std::reverse(hand.begin(), hand.end());
        return hand;
    }
};

// The values worst first, so that the judgement has to sort them.
std::vector<int> worstfirst(const std::vector<int>& values) {
    return std::vector<int>(values.rbegin(), values.rend());
}

TEST_F(EvaluateTest, EveryRangeOfTheTableAtItsEdgesAndJustOutside) {
    struct RANGECASE {
        std::int32_t from;
        std::int32_t to;
        int result;
        int below; // the answer for from - 1
        int above; // the answer for to + 1
    };
    const RANGECASE ranges[] = {
        {368667, 371292, 2, 1, 0}, {368532, 368666, 1, 2, 2}, {368498, 368531, 2, 1, 1},
        {368349, 368497, 1, 2, 2}, {368329, 368348, 2, 1, 1}, {368166, 368328, 1, 2, 2},
        {368160, 368165, 2, 1, 1}, {367800, 368159, 1, 0, 2}, {367797, 367797, 1, 0, 0},
        {367786, 367786, 1, 0, 0}, {367772, 367783, 1, 0, 0}, {367757, 367757, 1, 0, 0},
        {366333, 366334, 2, 1, 0}, {366321, 366332, 1, 2, 2}, {366320, 366320, 2, 1, 1},
        {366152, 366319, 1, 2, 2}, {366151, 366151, 2, 1, 1}, {365612, 366150, 1, 0, 2},
        {363954, 363954, 2, 1, 0}, {363909, 363953, 1, 0, 2}, {363897, 363897, 1, 0, 0},
        {363415, 363870, 1, 0, 0}, {361546, 361574, 1, 0, 0}, {361387, 361392, 1, 0, 0},
        {359190, 359195, 1, 0, 0}, {359021, 359026, 1, 0, 0}, {356829, 356829, 1, 0, 0},
        {354631, 354631, 1, 0, 0}, {337715, 337773, 1, 0, 0}, {337545, 337590, 1, 0, 0},
        {337379, 337407, 1, 0, 0}, {337220, 337225, 1, 0, 0}, {337056, 337056, 1, 0, 0},
        {335361, 335393, 1, 0, 0}, {335197, 335210, 1, 0, 0}, {335023, 335028, 1, 0, 0},
        {334859, 334859, 1, 0, 0}, {333012, 333013, 1, 0, 0}, {333000, 333000, 1, 0, 0},
        {332830, 332831, 1, 0, 0}, {332662, 332662, 1, 0, 0}, {330634, 330634, 1, 0, 0},
        {330465, 330465, 1, 0, 0}, {306804, 306832, 1, 0, 0}, {306636, 306649, 1, 0, 0},
        {306466, 306467, 1, 0, 0}, {304452, 304452, 1, 0, 0}, {304270, 304270, 1, 0, 0},
        {302073, 302073, 1, 0, 0}, {275891, 275891, 1, 0, 0},
    };
    for (const RANGECASE& r : ranges) {
        EXPECT_EQ(judgehandvalue(r.from), r.result) << r.from;
        EXPECT_EQ(judgehandvalue(r.to), r.result) << r.to;
        EXPECT_EQ(judgehandvalue(r.from - 1), r.below) << r.from - 1;
        EXPECT_EQ(judgehandvalue(r.to + 1), r.above) << r.to + 1;
    }
    EXPECT_EQ(judgehandvalue(0), 0);
}

TEST_F(EvaluateTest, HandsJudgedByTheirValues) {
    struct HANDCASE {
        std::vector<int> values;
        int result;
    };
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
    const SIXCASE cases[] = {
        {{12, 11, 10, 9, 8, 0}, 2},
        {{12, 5, 5, 5, 4, 0}, 1},
        {{12, 5, 5, 4, 4, 4}, 0},
        {{12, 5, 5, 5, 4, 4}, 1},
    };
    for (const SIXCASE& c : cases) {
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
    std::reverse(best.begin(), best.end());
    EXPECT_EQ(gethandvalue(best.data()), 368714);
    std::vector<signed char> six = handofvalues({10, 6, 5, 5, 0, 12});
    std::reverse(six.begin(), six.end());
    EXPECT_EQ(gethandvalue(six.data()), 299702) << "only positions 0 to 4 count";
    EXPECT_EQ(bestfivevalue(worstfirst({12, 11, 10, 9, 8, 0}).data(), 6), 368714)
        << "the same number from values, the lowest of six left out";
}

} // namespace
