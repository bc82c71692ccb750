#include "screen/eutitle.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

// The name box's frame stands at column 52 with the lines from column 28;
// the about screen's frame stands at column 79 with its lines from 15.
TEST(EutitleTest, TitleLinesEndBeforeTheFramesOfTheirBoxes) {
    for (const char* line : titleboxlines) {
        ASSERT_NE(line, nullptr);
        EXPECT_LE(std::strlen(line), 24u) << line;
    }
    for (const char* line : aboutlines) {
        ASSERT_NE(line, nullptr);
        EXPECT_LE(std::strlen(line), 64u) << line;
    }
}

} // namespace
