/*
 * Compares formattext with vsnprintf: formatboth runs a format and its arguments through both,
 * into buffers of equal size, and the cases demand the same text, cut at the same place. A second
 * test pins when formattext may hand back the caller's own string instead of filling the buffer.
 * The last one checks which formats isplainformat accepts.
 */
#include "screen/eutextformat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// Formats through formattext and through the library into buffers of the
// same size, so every case is compared with the library's own answer.
struct Formatted {
    std::string ours;
    std::string library;
    // True when the returned view points somewhere other than the buffer it was offered.
    bool uncopied;
};

// Some cases cut the output on purpose, which the compiler would warn of.
#pragma GCC diagnostic ignored "-Wformat-truncation"

template <std::size_t Size> Formatted formatboth(const char* format, ...) {
    char ours[Size];
    char library[Size];
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    // formattext uses up the arguments it walks, so the library needs a copy made beforehand.
    va_copy(again, arguments);
    const std::string_view text = formattext(ours, Size, format, arguments);
    std::vsnprintf(library, Size, format, again);
    va_end(again);
    va_end(arguments);
    // The view's length is compared too: the library's text ends at its NUL.
    return {std::string(text), library, text.data() != ours};
}

struct Case {
    const char* name;
    Formatted formatted;
};

TEST(TextFormatTest, WritesWhatTheLibraryWrites) {
    const std::string long_text(300, 'x');
    // Size counts the NUL: with 6, "abc%d" and -98765 give abc-9, and with 1 the result is empty.
    // The null strings are held to whatever the library prints for them.
    const Case cases[] = {
        {"literal only", formatboth<255>("Lead")},
        {"empty", formatboth<255>("")},
        {"lone string", formatboth<255>("%s", "LEFTY")},
        {"string among text", formatboth<255>("%s/%s", "12", "34")},
        {"box row", formatboth<255>("%c%s%c", '\xDA', "\xC4\xC4\xC4", '\xBF')},
        {"two characters", formatboth<255>("%c%c", 'K', '\x03')},
        {"number", formatboth<255>(" Tricks: %d ", 3)},
        {"negative number", formatboth<255>(" Points: %d ", -12)},
        {"zero", formatboth<255>("%d", 0)},
        {"largest int", formatboth<255>("%d", INT_MAX)},
        {"smallest int", formatboth<255>("%d", INT_MIN)},
        {"percent sign", formatboth<255>("100%% %s", "done")},
        {"null string", formatboth<255>("[%s]", static_cast<const char*>(nullptr))},
        {"lone null string", formatboth<255>("%s", static_cast<const char*>(nullptr))},
        {"width goes to the library", formatboth<255>("%5d|%-4s|", 42, "ab")},
        {"unknown conversion", formatboth<255>("%x", 255u)},
        {"long string is cut", formatboth<255>("%s", long_text.c_str())},
        {"long string among text is cut", formatboth<255>("ab%s", long_text.c_str())},
        {"cut inside a number", formatboth<6>("abc%d", -98765)},
        {"cut at a character", formatboth<4>("abc%c", 'd')},
        {"cut before a percent sign", formatboth<3>("ab%%")},
        {"room for nothing", formatboth<1>("%s", "abc")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.formatted.ours, c.formatted.library) << c.name;
    }
}

TEST(TextFormatTest, ALoneStringIsPassedOnUncopiedOnlyWhenItFits) {
    // With 255 bytes, 254 characters and the NUL just fit; one more has to be cut, which takes a
    // copy.
    const std::string fits(254, 'a');
    const std::string toolong(255, 'a');
    EXPECT_TRUE((formatboth<255>("%s", fits.c_str()).uncopied));
    const Formatted cut = formatboth<255>("%s", toolong.c_str());
    EXPECT_FALSE(cut.uncopied);
    EXPECT_EQ(cut.ours, cut.library);
    // Text around the %s has to be joined in the buffer, however short.
    EXPECT_FALSE((formatboth<255>(" %s", "a").uncopied));
}

TEST(TextFormatTest, PlainFormatsAreTheOnesWithoutFlagsOrWidths) {
    EXPECT_TRUE(isplainformat("%c%s%c"));
    EXPECT_TRUE(isplainformat(" Points: %d "));
    EXPECT_TRUE(isplainformat("50%%"));
    // A width, a length letter and a lone % at the end each make a format not plain.
    EXPECT_FALSE(isplainformat("%5d"));
    EXPECT_FALSE(isplainformat("%ld"));
    EXPECT_FALSE(isplainformat("trailing %"));
}

} // namespace
