/*
 * Checks how a DOS attribute byte becomes what a terminal can show. color_mode_for first picks a
 * mode from the terminal's abilities, then cell_style turns an attribute into a pair number and
 * video flags for that mode. For the two colour modes pair_colors leads back from the pair to its
 * colours, so those tests go round the whole way over 128 attributes. The modes without colours
 * are checked on chosen cells.
 */
#include "platform/terminal_colors.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(TerminalColors, DosColoursBecomeCursesColoursWithTheBrightHalfAbove) {
    // DOS keeps blue in bit 0 and red in bit 2, curses the other way round, so those two bits swap
    // while green and the bright bit stay: DOS 6 (110) becomes 3 (011), DOS 9 (1001) becomes 12
    // (1100).
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int dos = 0; dos < 16; ++dos) {
        EXPECT_EQ(curses_color(dos), expected[dos]) << "DOS colour " << dos;
    }
}

TEST(TerminalColors, TheModeFollowsColoursAndPairs) {
    EXPECT_EQ(color_mode_for(true, 256, 65536), ColorMode::sixteen);
    // Sixteen colours use pairs 1 to 128, and the terminal's count includes pair 0, hence 129;
    // with 128 the mode drops to eight.
    EXPECT_EQ(color_mode_for(true, 16, 129), ColorMode::sixteen);
    EXPECT_EQ(color_mode_for(true, 16, 128), ColorMode::eight);
    EXPECT_EQ(color_mode_for(true, 8, 64), ColorMode::eight);
    // Eight colours use pair 0 as well, so 64 pairs are enough and 63 are one too few.
    EXPECT_EQ(color_mode_for(true, 8, 63), ColorMode::none);
    EXPECT_EQ(color_mode_for(false, 256, 65536), ColorMode::none);
}

TEST(TerminalColors, SixteenColoursGiveEveryAttributeItsOwnExactPair) {
    std::set<short> used;
    // Stopping at 127 leaves out bit 7, which is blink and not a colour.
    for (int attribute = 0; attribute < 128; ++attribute) {
        const CellStyle style =
            cell_style(static_cast<unsigned char>(attribute), ColorMode::sixteen);
        ASSERT_GE(style.pair, 1);
        ASSERT_LE(style.pair, pair_count(ColorMode::sixteen));
        EXPECT_FALSE(style.bold);
        const PairColors colors = pair_colors(style.pair, ColorMode::sixteen);
        // pair_colors answers in DOS numbers, not curses ones, so the attribute's halves compare
        // directly.
        EXPECT_EQ(colors.foreground, attribute & 15);
        EXPECT_EQ(colors.background, attribute >> 4);
        used.insert(style.pair);
    }
    EXPECT_EQ(used.size(), 128u);
    // Background 3 and foreground 0 give pair 49; the 1 keeps clear of pair 0.
    EXPECT_EQ(cell_style(0x30, ColorMode::sixteen).pair, 1 + 3 * 16);
}

TEST(TerminalColors, EightColoursShowBrightAsBoldAndKeepPairZeroForGreyOnBlack) {
    std::set<short> used;
    for (int attribute = 0; attribute < 128; ++attribute) {
        const CellStyle style = cell_style(static_cast<unsigned char>(attribute), ColorMode::eight);
        ASSERT_GE(style.pair, 0);
        ASSERT_LE(style.pair, pair_count(ColorMode::eight));
        EXPECT_EQ(style.bold, (attribute & 8) != 0);
        // The mask drops blink and bright, so 0x07 and 0x0F both come here. Curses fixes the
        // colours of pair 0 itself, so pair_colors is not asked about it.
        if ((attribute & 0x77) == 0x07) {
            EXPECT_EQ(style.pair, 0) << "attribute " << attribute;
        } else {
            const PairColors colors = pair_colors(style.pair, ColorMode::eight);
            EXPECT_EQ(colors.foreground, attribute & 7) << "attribute " << attribute;
            EXPECT_EQ(colors.background, attribute >> 4) << "attribute " << attribute;
        }
        used.insert(style.pair);
    }
    // Bright and plain share a pair, which halves 128 attributes to 64 pairs, pair 0 among them.
    EXPECT_EQ(used.size(), 64u);
}

TEST(TerminalColors, BlinkAndMonochrome) {
    EXPECT_TRUE(cell_style(0x8E, ColorMode::sixteen).blink);
    EXPECT_EQ(cell_style(0x8E, ColorMode::sixteen).pair, cell_style(0x0E, ColorMode::sixteen).pair);
    const CellStyle grey_on_black = cell_style(0x07, ColorMode::none);
    EXPECT_FALSE(grey_on_black.reverse);
    EXPECT_FALSE(grey_on_black.bold);
    // Background 3 shows as reverse and the bright foreground 15 as bold; the pair stays 0.
    const CellStyle white_on_cyan = cell_style(0x3F, ColorMode::none);
    EXPECT_TRUE(white_on_cyan.reverse);
    EXPECT_TRUE(white_on_cyan.bold);
    EXPECT_EQ(white_on_cyan.pair, 0);
}

TEST(TerminalColors, WithoutReverseVideoTheModeIsBare) {
    EXPECT_EQ(color_mode_for(false, 0, 0, false), ColorMode::bare);
    // One pair short of eight colours, the terminal falls to bare; with 64 pairs the lack of
    // reverse video no longer matters.
    EXPECT_EQ(color_mode_for(true, 8, 63, false), ColorMode::bare);
    EXPECT_EQ(color_mode_for(true, 8, 64, false), ColorMode::eight);
}

// Without colours the highlighted button (black on cyan) must differ from the
// plain buttons (black on magenta) and the grey window around them; the
// table, the card backs and the trick's mark stand out as the highlight does.
TEST(TerminalColors, WithoutColoursTheHighlightedButtonStandsOut) {
    const struct {
        const char* what;
        unsigned char attribute;
        bool standsout;
    } cells[] = {
        {"highlighted button", 0x30, true}, {"plain button", 0x50, false}, {"window", 0x70, false},
        {"card back", 0x2A, true},          {"marked card", 0x64, true},   {"black", 0x07, false},
        {"top line minus", 0x40, false},
    };
    for (const auto& cell : cells) {
        const CellStyle mono = cell_style(cell.attribute, ColorMode::none);
        // Backgrounds 3, 2 and 6 are reversed, while 5, 7, 0 and 4 are not.
        EXPECT_EQ(mono.reverse, cell.standsout) << cell.what;
        EXPECT_FALSE(mono.underline) << cell.what;
        const CellStyle bare = cell_style(cell.attribute, ColorMode::bare);
        EXPECT_FALSE(bare.reverse) << cell.what;
        EXPECT_EQ(bare.underline, cell.standsout) << cell.what;
        // Bold has two sources here, the highlight and the bright bit; the card back, 0x2A, has
        // both.
        EXPECT_EQ(bare.bold, cell.standsout || (cell.attribute & 8) != 0) << cell.what;
        EXPECT_EQ(bare.pair, 0) << cell.what;
    }
}

} // namespace
