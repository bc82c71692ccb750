/*
 * Tests the text console, a grid of 80 by 25 cells that each hold a character byte and an
 * attribute byte, together with its cursor and border. The console state is global, so the fixture
 * resets it before each test, and tests that compare two ways of writing reset it between them as
 * well. Results are read from single cells or from the whole screen, copied as bytes and compared
 * with another copy.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>

#include "platform/console.h"
#include "support/headless_fixture.h"

namespace {

class ConsoleTest : public ::testing::Test {
  protected:
    void SetUp() override { console_reset(); }

    using Screen = std::array<unsigned char, screen_columns * screen_rows * 2>;
    // The corners count from 1 and are both included, so the copy covers all 2000 cells in 4000
    // bytes.
    static Screen whole_screen() {
        Screen screen{};
        EXPECT_EQ(gettext(1, 1, screen_columns, screen_rows, screen.data()), 1);
        return screen;
    }
};

TEST_F(ConsoleTest, PowerOnIsBlankLightGreyWithTheCursorHome) {
    EXPECT_EQ(console_attribute(), 0x07);
    EXPECT_EQ(wherex(), 1);
    EXPECT_EQ(wherey(), 1);
    EXPECT_EQ(console_cursor_shape(), _NORMALCURSOR);
    EXPECT_EQ(console_border_color(), 0);
    for (int y = 1; y <= screen_rows; ++y) {
        for (int x = 1; x <= screen_columns; ++x) {
            ASSERT_EQ(console_cell(x, y).character, ' ');
            ASSERT_EQ(console_cell(x, y).attribute, 0x07);
        }
    }
}

// A, B and C fill columns 78 to 80 and D lands in column 1 of row 5, leaving row 6 blank. Going
// down a row takes a line feed.
TEST_F(ConsoleTest, TextPastTheRightEdgeWrapsOntoTheSameRow) {
    gotoxy(78, 5);
    cputs("ABCD");
    EXPECT_EQ(console_text(78, 5, 3), "ABC");
    EXPECT_EQ(console_cell(1, 5).character, 'D');
    EXPECT_EQ(console_cell(1, 6).character, ' ');
    EXPECT_EQ(wherex(), 2);
    EXPECT_EQ(wherey(), 5);
}

// The cursor goes back to column 1 of row 25. Had the screen scrolled, the word in row 1 would be
// gone.
TEST_F(ConsoleTest, WritingTheBottomRightCellNeverScrolls) {
    cputs("top");
    gotoxy(80, 25);
    cputs("Z");
    EXPECT_EQ(console_cell(80, 25).character, 'Z');
    EXPECT_EQ(console_text(1, 1, 3), "top");
    EXPECT_EQ(console_cell(1, 24).character, ' ');
    EXPECT_EQ(wherex(), 1);
    EXPECT_EQ(wherey(), 25);
}

struct ActingByte {
    const char* text;
    int x, y;
    int expected_x, expected_y;
};

TEST_F(ConsoleTest, BellBackspaceLineFeedAndReturnMoveTheCursorOnly) {
    // At the edges the cursor stays put: backspace does nothing in column 1, nor line feed in row
    // 25. A line feed alone keeps the column, so starting a new line takes both bytes, as when
    // \r\n leads from 9,7 to 1,8.
    const ActingByte cases[] = {
        {"\a", 5, 3, 5, 3},   {"\b", 5, 3, 4, 3}, {"\b", 1, 3, 1, 3},   {"\n", 5, 3, 5, 4},
        {"\n", 5, 25, 5, 25}, {"\r", 5, 3, 1, 3}, {"\r\n", 9, 7, 1, 8}, {"\b\b", 2, 9, 1, 9},
    };
    for (const ActingByte& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "bytes " << int(c.text[0]) << " at " << c.x << "," << c.y);
        console_reset();
        // The word in row 1 makes an unwanted scroll or erasure show up as a changed screen.
        cputs("marks");
        const Screen before = whole_screen();
        gotoxy(c.x, c.y);
        cputs(c.text);
        EXPECT_EQ(wherex(), c.expected_x);
        EXPECT_EQ(wherey(), c.expected_y);
        EXPECT_EQ(whole_screen(), before);
    }
}

// Tab and escape are among these bytes, and each fills one cell like a letter.
TEST_F(ConsoleTest, OtherControlBytesAreGlyphs) {
    const char glyphs[] = "\x01\x03\x04\x05\x06\x09\x19\x1b\xb1\xff";
    cputs(glyphs);
    for (int i = 0; glyphs[i] != '\0'; ++i) {
        // Plain char may be signed, and then \xb1 would compare as a negative number without the
        // cast.
        EXPECT_EQ(console_cell(1 + i, 1).character, static_cast<unsigned char>(glyphs[i]));
    }
    EXPECT_EQ(wherex(), 1 + static_cast<int>(std::strlen(glyphs)));
}

// Long runs of text are written in blocks; a byte at a time is the plain
// way, so both must leave the same cells and cursor.
TEST_F(ConsoleTest, TextInOneWriteLandsAsByteByByte) {
    struct Run {
        const char* name;
        std::string text;
        int x;
    };
    // The last run has 102 characters from column 5, so it wraps within row 6 and writes over its
    // own start: y and z land in columns 25 and 26 and the cursor stops in 27. A block write has
    // to let the later bytes win there too.
    const Run runs[] = {
        {"a multiple of four", "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB", 3},
        {"four", "\xDA\xC4\xC4\xBF", 60},
        {"between four and eight", "\xB1\xB1\xB1\xB1\xB1\xB1\xB1", 30},
        {"just over eight", "ABCDEFGHI", 50},
        {"a suit at the very end", "\xB3        \x03", 2},
        {"a ragged length", "\xB3 Tricks: 12 \xB3", 20},
        {"the whole row", std::string(80, '\xB0'), 1},
        {"ending at the edge", "ABCDEFGHIJK", 70},
        {"over the edge", "ABCDEFGHIJK", 75},
        {"a suit inside", "K \x03 of hearts", 10},
        {"acting bytes inside", "line one\r\nline two\b!", 40},
        {"longer than a row", std::string(100, 'x') + "yz", 5},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        console_reset();
        textcolor(14);
        textbackground(1);
        gotoxy(run.x, 6);
        // cputs takes a terminated string, so each byte is sent as a string of its own.
        for (char byte : run.text) {
            const char one[2] = {byte, '\0'};
            cputs(one);
        }
        const Screen bytewise = whole_screen();
        const int bytewise_x = wherex();
        const int bytewise_y = wherey();

        // The reset also puts the attribute back to 0x07, so the colours have to be set again for
        // both passes to start alike.
        console_reset();
        textcolor(14);
        textbackground(1);
        gotoxy(run.x, 6);
        cputs(run.text.c_str());
        EXPECT_EQ(whole_screen(), bytewise);
        EXPECT_EQ(wherex(), bytewise_x);
        EXPECT_EQ(wherey(), bytewise_y);
    }
}

// A measured write shows what cputs shows of the text cut at its length or
// at its first NUL, whichever comes first.
TEST_F(ConsoleTest, CountedTextStopsAtItsLengthOrAtANul) {
    struct Cut {
        const char* name;
        std::string text;
        std::size_t length;
        std::string shown;
    };
    // The explicit length keeps the NUL and the bytes after it in the string. Built from the
    // literal alone, the text would already end at the NUL and the row would not test the cut.
    const Cut cuts[] = {
        {"whole", "\xDA\xC4\xC4\xC4\xC4\xBF", 6, "\xDA\xC4\xC4\xC4\xC4\xBF"},
        {"cut short", "ABCDEFGHIJ", 7, "ABCDEFG"},
        {"nul in a long run", std::string("ABCDE\0FGHIJ", 11), 11, "ABCDE"},
        {"nul after a suit", std::string("K\x03\0Q", 4), 4, "K\x03"},
        {"nothing", "ABC", 0, ""},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.name);
        console_reset();
        gotoxy(10, 3);
        cputs(cut.shown.c_str());
        const Screen expected = whole_screen();
        const int expected_x = wherex();

        console_reset();
        gotoxy(10, 3);
        cputs_counted(cut.text.data(), cut.length);
        EXPECT_EQ(whole_screen(), expected);
        EXPECT_EQ(wherex(), expected_x);
    }
}

TEST_F(ConsoleTest, ColoursSetOnlyTheirOwnAttributeBits) {
    struct Step {
        std::function<void()> apply;
        int attribute;
    };
    // The steps build on each other from 0x07. textcolor sets the low four bits and the top bit,
    // so 0xFE turns 0x37 into 0xBE. textbackground sets the three bits between, so 0x0C counts as
    // 4 and gives 0xCE. The value 0x70 has none of textcolor's bits, which leaves only the
    // background, 0x40.
    const Step steps[] = {
        {[] { textbackground(3); }, 0x37},    {[] { textcolor(0xFE); }, 0xBE},
        {[] { textbackground(0x0C); }, 0xCE}, {[] { textcolor(0x01); }, 0x41},
        {[] { textcolor(0x70); }, 0x40},
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(console_attribute(), step.attribute);
    }
    cputs("x");
    EXPECT_EQ(console_cell(1, 1).attribute, 0x40);
}

TEST_F(ConsoleTest, ClearFillsBlanksInTheCurrentAttribute) {
    cputs("words");
    gotoxy(30, 12);
    textbackground(1);
    textcolor(14);
    clrscr();
    EXPECT_EQ(wherex(), 1);
    EXPECT_EQ(wherey(), 1);
    for (int y = 1; y <= screen_rows; ++y) {
        for (int x = 1; x <= screen_columns; ++x) {
            ASSERT_EQ(console_cell(x, y).character, ' ');
            // Background 1 in the high half and colour 14 in the low half.
            ASSERT_EQ(console_cell(x, y).attribute, 0x1E);
        }
    }
}

TEST_F(ConsoleTest, AnOffScreenPositionLeavesTheCursor) {
    gotoxy(10, 4);
    // One step past each of the four edges. The cursor is not pulled to the nearest edge either:
    // 81 does not become 80.
    for (auto [x, y] : {std::pair{0, 4}, {81, 4}, {10, 0}, {10, 26}}) {
        gotoxy(x, y);
        EXPECT_EQ(wherex(), 10);
        EXPECT_EQ(wherey(), 4);
    }
}

TEST_F(ConsoleTest, RectangleCopiesAreTwoBytesACellRowByRow) {
    gotoxy(3, 2);
    cputs("abc");
    textcolor(4);
    gotoxy(3, 3);
    cputs("def");
    // Three columns by two rows at two bytes a cell.
    unsigned char saved[12];
    ASSERT_EQ(gettext(3, 2, 5, 3, saved), 1);
    // Characters and attributes alternate. The first row keeps attribute 7 because a change of
    // colour affects only what is written after it.
    const unsigned char expected[12] = {'a', 7, 'b', 7, 'c', 7, 'd', 4, 'e', 4, 'f', 4};
    EXPECT_EQ(std::memcmp(saved, expected, sizeof saved), 0);

    clrscr();
    // The target must have the same three by two shape as the copy. It ends in the bottom right
    // corner, the last cell that is still allowed.
    ASSERT_EQ(puttext(78, 24, 80, 25, saved), 1);
    EXPECT_EQ(console_text(78, 24, 3), "abc");
    EXPECT_EQ(console_text(78, 25, 3), "def");
    EXPECT_EQ(console_cell(80, 25).attribute, 4);
    EXPECT_EQ(console_cell(77, 24).character, ' ');
}

TEST_F(ConsoleTest, RectanglesOffTheScreenOrInvertedAreRefused) {
    struct Rectangle {
        int left, top, right, bottom;
    };
    // The first four rows reach one step past each side of the screen, the next two have left and
    // right or top and bottom swapped, and the last is a single cell just beyond the right edge.
    const Rectangle refused[] = {
        {0, 1, 5, 5}, {1, 0, 5, 5}, {1, 1, 81, 5},  {1, 1, 5, 26},
        {6, 1, 5, 5}, {1, 6, 5, 5}, {81, 1, 81, 1},
    };
    std::array<unsigned char, 4000> buffer;
    // A known filling shows both kinds of failure: a refused gettext must leave it in the buffer,
    // and a refused puttext must not bring it onto the screen.
    buffer.fill(0xAA);
    const Screen before = whole_screen();
    for (const Rectangle& r : refused) {
        EXPECT_EQ(gettext(r.left, r.top, r.right, r.bottom, buffer.data()), 0);
        EXPECT_EQ(puttext(r.left, r.top, r.right, r.bottom, buffer.data()), 0);
    }
    EXPECT_EQ(buffer[0], 0xAA);
    EXPECT_EQ(whole_screen(), before);
}

TEST_F(ConsoleTest, EveryVisibleChangeRaisesTheGeneration) {
    // The changes run in this order on one console. The reset comes last, so the generation has to
    // rise through it instead of starting again, and the border colour set before it must be back
    // at 0 after the loop.
    const std::function<void()> changes[] = {
        [] { cputs("a"); },
        [] { gotoxy(7, 7); },
        [] { clrscr(); },
        [] { _setcursortype(_NOCURSOR); },
        [] { setbordercolor(1); },
        [] {
            const unsigned char cell[2] = {'q', 0x1F};
            puttext(2, 2, 2, 2, cell);
        },
        [] { console_reset(); },
    };
    for (const auto& change : changes) {
        const unsigned long before = console_generation();
        change();
        EXPECT_GT(console_generation(), before);
    }
    EXPECT_EQ(console_border_color(), 0);
    setbordercolor(1);
    _setcursortype(_SOLIDCURSOR);
    EXPECT_EQ(console_border_color(), 1);
    EXPECT_EQ(console_cursor_shape(), _SOLIDCURSOR);
}

} // namespace
