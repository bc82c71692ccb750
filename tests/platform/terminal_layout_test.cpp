/*
 * Checks where the 80 by 25 console lies in a terminal of another size. place_console works out
 * the offsets, and console_cell_at uses that placement to turn a terminal cell, such as a click,
 * into a console cell. When the terminal is too small to fit the console, no cell maps and
 * small_terminal_notice supplies the text instead.
 */
#include "platform/terminal_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(TerminalLayout, TheConsoleStandsCentredInALargerTerminal) {
    const struct {
        int height, width;
        bool fits;
        // Half the spare space goes before the console, rounded down: 27 rows leave 2 over, so top
        // is 1, while 26 leave 1 and top is 0. At 24 rows top must be -1; plain integer division
        // of -1 by 2 gives 0, which would lose the bottom row instead.
        int top, left;
    } cases[] = {
        {25, 80, true, 0, 0},    {26, 81, true, 0, 0},  {27, 82, true, 1, 1},
        {50, 200, true, 12, 60}, {24, 80, true, -1, 0}, {24, 100, true, -1, 10},
        {23, 80, false, 0, 0},   {25, 79, false, 0, 0}, {20, 60, false, 0, 0},
    };
    for (const auto& c : cases) {
        const ConsolePlacement placement = place_console(c.height, c.width);
        EXPECT_EQ(placement.fits, c.fits) << c.width << " x " << c.height;
        EXPECT_EQ(placement.top, c.top) << c.width << " x " << c.height;
        EXPECT_EQ(placement.left, c.left) << c.width << " x " << c.height;
    }
}

TEST(TerminalLayout, TerminalCellsMapToConsoleCellsOnlyInsideTheConsole) {
    const ConsolePlacement placement = place_console(29, 100); // top 2, left 10
    const struct {
        // Both sides count cells from 1, so the offset is simply taken off: column 90 less 10 is
        // 80, row 27 less 2 is 25. The cases marked false lie one cell beyond each edge.
        int terminal_column, terminal_row;
        bool inside;
        int column, row;
    } cases[] = {
        {11, 3, true, 1, 1},  {90, 27, true, 80, 25}, {50, 10, true, 40, 8}, {10, 3, false, 0, 0},
        {91, 3, false, 0, 0}, {11, 2, false, 0, 0},   {11, 28, false, 0, 0},
    };
    for (const auto& c : cases) {
        int column = 0;
        int row = 0;
        EXPECT_EQ(console_cell_at(placement, c.terminal_column, c.terminal_row, column, row),
                  c.inside)
            << c.terminal_column << "," << c.terminal_row;
        if (c.inside) {
            EXPECT_EQ(column, c.column);
            EXPECT_EQ(row, c.row);
        }
    }
    int column = 0;
    int row = 0;
    // The cell 5,5 is inside this terminal, and the offsets are 0 as for an exact fit, so only the
    // fits flag can turn it down.
    EXPECT_FALSE(console_cell_at(place_console(20, 60), 5, 5, column, row));
}

// One row short, the top line is left out and every click lands on the
// console cell drawn under the pointer.
TEST(TerminalLayout, AnEightyByTwentyFourTerminalShowsRowsTwoToTwentyFive) {
    const ConsolePlacement placement = place_console(24, 80);
    int column = 0;
    int row = 0;
    // With top at -1, terminal row 1 becomes 1 + 1 = 2, and row 24 becomes 25.
    ASSERT_TRUE(console_cell_at(placement, 1, 1, column, row));
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, 2);
    ASSERT_TRUE(console_cell_at(placement, 80, 24, column, row));
    EXPECT_EQ(column, 80);
    EXPECT_EQ(row, 25);
    ASSERT_TRUE(console_cell_at(placement, 30, 17, column, row));
    EXPECT_EQ(row, 18);
    // Row 25 would be console row 26, past the last one.
    EXPECT_FALSE(console_cell_at(placement, 30, 25, column, row));
}

TEST(TerminalLayout, TheNoticeAsksForTheSizeAndFitsTheTerminal) {
    const std::vector<std::string> notice = small_terminal_notice(20, 60);
    ASSERT_EQ(notice.size(), 5u);
    EXPECT_NE(notice[0].find("80 x 24"), std::string::npos);
    // The call takes height before width, but the text gives width first.
    EXPECT_NE(notice[1].find("60 x 20"), std::string::npos);
    EXPECT_NE(notice[2].find("Drag a corner"), std::string::npos);
    EXPECT_NE(notice[4].find("paused"), std::string::npos);
    for (const std::string& line : notice) {
        EXPECT_LE(line.size(), 60u);
    }
    // A single row leaves room for one line, cut to the 10 columns there are.
    const std::vector<std::string> tiny = small_terminal_notice(1, 10);
    ASSERT_EQ(tiny.size(), 1u);
    EXPECT_EQ(tiny[0].size(), 10u);
    EXPECT_TRUE(small_terminal_notice(0, 0).empty());
}

} // namespace
