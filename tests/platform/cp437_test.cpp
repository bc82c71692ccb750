/*
 * Checks how code page 437 bytes turn into Unicode characters and into a plain terminal fallback.
 * Two tests pair chosen bytes with expected results, and two sweep the 256 byte values for rules
 * that must hold whatever the table contains. The double-line test compares one fallback with
 * another, so for corners and straight lines it leans on the letters fixed by the test before it.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// Covers both control blocks and the delete character between them: 0x00 to 0x1F and 0x7F to 0x9F.
// 0xA0 is already outside.
bool is_control(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

TEST(Cp437, TheGameGlyphsAreTheirUnicodeCharacters) {
    const struct {
        unsigned char byte;
        char32_t unicode;
    } cases[] = {
        {0x03, U'\u2665'}, {0x04, U'\u2666'}, {0x05, U'\u2663'}, {0x06, U'\u2660'},
        {0x19, U'\u2193'}, {0xB1, U'\u2592'}, {0x7F, U'\u2302'}, {0x00, U' '},
        {0xDA, U'\u250C'}, {0xBF, U'\u2510'}, {0xC0, U'\u2514'}, {0xD9, U'\u2518'},
        {0xC4, U'\u2500'}, {0xB3, U'\u2502'}, {0xC9, U'\u2554'}, {0xBB, U'\u2557'},
        {0xC8, U'\u255A'}, {0xBC, U'\u255D'}, {0xCD, U'\u2550'}, {0xBA, U'\u2551'},
        {0x01, U'\u263A'}, {0x82, U'\u00E9'}, {0xE1, U'\u00DF'}, {0xFE, U'\u25A0'},
    };
    for (const auto& c : cases) {
        // The cast prints the byte as a number; an unsigned char would go to the stream as a raw
        // character.
        EXPECT_EQ(cp437_to_unicode(c.byte), c.unicode) << "byte " << int(c.byte);
    }
}

TEST(Cp437, PrintableAsciiIsItselfAndNoByteBecomesAControlCharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t code = cp437_to_unicode(static_cast<unsigned char>(byte));
        EXPECT_FALSE(is_control(code)) << "byte " << byte;
        // 0x7F is left out because its glyph is U+2302, not itself.
        if (byte >= 0x20 && byte < 0x7F) {
            EXPECT_EQ(code, static_cast<char32_t>(byte));
        }
    }
}

TEST(Cp437, FallbackUsesLettersForSuitsAndLineDrawingForLinesArrowAndShade) {
    const struct {
        unsigned char byte;
        char character;
        bool line_drawing;
    } cases[] = {
        {0x03, 'H', false}, {0x04, 'D', false}, {0x05, 'C', false}, {0x06, 'S', false},
        {0x19, '.', true},  {0xB1, 'a', true},  {0xDA, 'l', true},  {0xBF, 'k', true},
        {0xC0, 'm', true},  {0xD9, 'j', true},  {0xC4, 'q', true},  {0xB3, 'x', true},
        {0x41, 'A', false}, {0x00, ' ', false}, {0x82, 'e', false},
    };
    for (const auto& c : cases) {
        const Cp437Fallback fallback = cp437_fallback(c.byte);
        EXPECT_EQ(fallback.character, c.character) << "byte " << int(c.byte);
        EXPECT_EQ(fallback.line_drawing, c.line_drawing) << "byte " << int(c.byte);
    }
}

TEST(Cp437, DoubleLinesFallBackToTheSingleLinePieceOfTheSameShape) {
    const struct {
        unsigned char double_line;
        unsigned char single_line;
    } pairs[] = {{0xC9, 0xDA}, {0xBB, 0xBF}, {0xC8, 0xC0}, {0xBC, 0xD9}, {0xCD, 0xC4}, {0xBA, 0xB3},
                 {0xCC, 0xC3}, {0xB9, 0xB4}, {0xCB, 0xC2}, {0xCA, 0xC1}, {0xCE, 0xC5}};
    for (const auto& pair : pairs) {
        const Cp437Fallback fallback = cp437_fallback(pair.double_line);
        EXPECT_TRUE(fallback.line_drawing);
        // 0xC9 must give the same letter as 0xDA, which is 'l'. Naming the partner byte instead of
        // the letter keeps the pair in step if the letter changes.
        EXPECT_EQ(fallback.character, cp437_fallback(pair.single_line).character)
            << "byte " << int(pair.double_line);
    }
}

// Curses knows only the VT100 letters (and its own few additions) as line
// pieces; any other letter would draw nothing useful.
TEST(Cp437, EveryFallbackIsPrintableAsciiOrAKnownLinePiece) {
    constexpr std::string_view pieces = "`afghjklmnopqrstuvwxyz{|}~+,-.0";
    for (int byte = 0; byte < 256; ++byte) {
        const Cp437Fallback fallback = cp437_fallback(static_cast<unsigned char>(byte));
        if (fallback.line_drawing) {
            EXPECT_NE(pieces.find(fallback.character), std::string_view::npos) << "byte " << byte;
        } else {
            // A space, 0x20, is allowed: byte 0x00 falls back to it.
            EXPECT_GE(fallback.character, 0x20) << "byte " << byte;
            EXPECT_LT(fallback.character, 0x7F) << "byte " << byte;
        }
    }
}

} // namespace
