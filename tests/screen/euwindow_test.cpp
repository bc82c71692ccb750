/*
 * Checks makebox and makebutton against a patterned screen: a test draws, reads the shape back,
 * and then compares the rest of the screen with a snapshot taken just before. A test that draws
 * more than once paints the pattern and takes the snapshot again each time, or the earlier drawing
 * would count as a change.
 */
#include "screen/euwindow.h"

#include <algorithm>
#include <string>

#include "platform/console.h"
#include "screen/eumlib.h"
#include "screen_fixture.h"

namespace {

class EuwindowTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        fillscreenwithpattern();
        before = snapshot();
    }

    // True when no cell outside the rectangle changed.
    bool unchangedoutside(int l, int t, int r, int b) {
        Snapshot now = snapshot();
        for (int y = 1; y <= 25; ++y) {
            for (int x = 1; x <= 80; ++x) {
                bool inside = x >= l && x <= r && y >= t && y <= b;
                // Cells run row by row from 0, while x and y count from 1.
                size_t i = static_cast<size_t>((y - 1) * 80 + x - 1);
                if (!inside && (now.cells[i].character != before.cells[i].character ||
                                now.cells[i].attribute != before.cells[i].attribute)) {
                    return false;
                }
            }
        }
        return true;
    }

    static std::string row(int x, int y, int length) { return console_text(x, y, length); }

    Snapshot before;
};

struct FrameCase {
    signed char type;
    std::string top, side, bottom;
};

TEST_F(EuwindowTest, BoxOfEachTypeCoversItsRectangleWithTheRightBorderOneLeftOfX2) {
    const FrameCase cases[] = {
        {0, "\xDA\xC4\xC4\xC4\xBF", "\xB3   \xB3", "\xC0\xC4\xC4\xC4\xD9"},
        {1, "\xC9\xCD\xCD\xCD\xBB", "\xBA   \xBA", "\xC8\xCD\xCD\xCD\xBC"},
        {2, "     ", "     ", "     "},
    };
    for (const FrameCase& c : cases) {
        fillscreenwithpattern();
        before = snapshot();
        // The frame must come out in this colour, not in the 14 passed to makebox; the 7 passed is
        // the background.
        config.forecolor = 4;
        makebox(10, 5, 15, 8, 14, 7, c.type);
        EXPECT_EQ(row(10, 5, 5), c.top) << int(c.type);
        EXPECT_EQ(row(10, 6, 5), c.side);
        EXPECT_EQ(row(10, 7, 5), c.side);
        EXPECT_EQ(row(10, 8, 5), c.bottom);
        for (int y = 5; y <= 8; ++y) {
            for (int x = 10; x <= 14; ++x) {
                EXPECT_EQ(console_cell(x, y).attribute, attribute(4, 7)) << x << "," << y;
            }
        }
        EXPECT_TRUE(unchangedoutside(10, 5, 14, 8));
        EXPECT_EQ(getbackcolor(), 7);
    }
}

TEST_F(EuwindowTest, NarrowestBoxIsFourCornersAndAOneRowBoxIsItsBottom) {
    // With x2 = 22 the right border is at 21, next to the left one, and no room is left for a run
    // between them.
    makebox(20, 10, 22, 11, 0, 7, 0);
    EXPECT_EQ(row(20, 10, 2), "\xDA\xBF");
    EXPECT_EQ(row(20, 11, 2), "\xC0\xD9");
    EXPECT_TRUE(unchangedoutside(20, 10, 21, 11));

    fillscreenwithpattern();
    before = snapshot();
    // Top and bottom fall on the same row, where the bottom line is the one that stays.
    makebox(30, 12, 35, 12, 0, 7, 1);
    EXPECT_EQ(row(30, 12, 5), "\xC8\xCD\xCD\xCD\xBC");
    EXPECT_TRUE(unchangedoutside(30, 12, 34, 12));
}

struct ButtonCase {
    int x1, x2;
    std::string text;
    int textcolumn;
};

// Columns x1 to x2 - 2 are blanked; the text is centred over x2 - x1
// columns, rounded down, so a wider text starts left of x1.
TEST_F(EuwindowTest, ButtonBlanksItsRunAndCentresItsText) {
    // The text starts at x1 plus half of what is left over, rounded down also below zero: 13
    // characters in 10 columns leave -3, half is -2, so column 8 and not 9.
    const ButtonCase cases[] = {
        {36, 47, "ESC - QUIT", 36},   {56, 68, "F10 - ABOUT", 56},
        {10, 20, "123456789", 10},    {10, 20, "12345678901234", 8},
        {10, 20, "1234567890123", 8}, {37, 45, " <C>ONTINUE ", 35},
        {10, 20, "ab", 14},
    };
    for (const ButtonCase& c : cases) {
        fillscreenwithpattern();
        before = snapshot();
        config.forecolor = 0;
        // Nothing is drawn below row 3 in spite of the 99, and the letters take config.forecolor,
        // 0, not the 15 passed.
        makebutton(c.x1, 3, c.x2, 99, c.text.c_str(), 15, 5);
        int length = static_cast<int>(c.text.size());
        // The cells touched are the blanked run and the text together: for 14 characters over 10
        // to 20 that is column 8 to the larger of 18 and 21.
        int left = std::min(c.x1, c.textcolumn);
        int right = std::max(c.x2 - 2, c.textcolumn + length - 1);
        EXPECT_EQ(row(c.textcolumn, 3, length), c.text) << c.text;
        for (int x = left; x <= right; ++x) {
            bool intext = x >= c.textcolumn && x < c.textcolumn + length;
            if (!intext) {
                EXPECT_EQ(console_cell(x, 3).character, ' ') << c.text << " at " << x;
            }
            EXPECT_EQ(console_cell(x, 3).attribute, attribute(0, 5)) << c.text << " at " << x;
        }
        EXPECT_TRUE(unchangedoutside(left, 3, right, 3)) << c.text;
    }
}

TEST_F(EuwindowTest, ButtonWithNoTextIsOnlyItsBlanks) {
    // The run ends at x2 - 2 = 78, which makes 77 blanks.
    makebutton(2, 1, 80, 1, "", 7, 7);
    EXPECT_EQ(row(2, 1, 77), std::string(77, ' '));
    EXPECT_TRUE(unchangedoutside(2, 1, 78, 1));
}

} // namespace
