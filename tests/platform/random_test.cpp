/*
 * Draws are checked for range and rough evenness, for repeating under the same seed, and for
 * values forced ahead of the sequence. The generator's state is shared by the whole program, so it
 * is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/random.h"

namespace {

class RandomTest : public ::testing::Test {
  protected:
    void SetUp() override { random_reset(); }
    void TearDown() override { random_reset(); }
};

std::vector<int> draws(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random_next());
    }
    return values;
}

TEST_F(RandomTest, DrawsCoverTheWholeRangeAndNoMore) {
    random_seed(12345);
    int histogram[8] = {};
    for (int value : draws(80'000)) {
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
        // Eight buckets of 4,096 cover 0 to 32,767 exactly, so 80,000 draws should put about
        // 10,000 in each.
        ++histogram[value / 4096];
    }
    for (int count : histogram) {
        EXPECT_GT(count, 9'000);
        EXPECT_LT(count, 11'000);
    }
}

TEST_F(RandomTest, ASeedReproducesItsSequence) {
    random_seed(42);
    const std::vector<int> first = draws(50);
    random_seed(43);
    const std::vector<int> other = draws(50);
    random_seed(42);
    EXPECT_EQ(draws(50), first);
    EXPECT_NE(other, first);
}

TEST_F(RandomTest, ForcedValuesComeFirstAndTheSequenceResumesUntouched) {
    random_seed(7);
    const std::vector<int> natural = draws(3);
    random_seed(7);
    random_force_next(0);
    random_force_next(32767);
    // Too large for a draw, so it comes out as 32,767.
    random_force_next(99'999);
    EXPECT_EQ(draws(3), (std::vector<int>{0, 32767, 32767}));
    // Forced values do not use up draws: the sequence starts at its first value, as if they had
    // not been there.
    EXPECT_EQ(draws(3), natural);
}

} // namespace
