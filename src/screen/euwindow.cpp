#include "screen/euwindow.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "cards/euchre.h"
#include "screen/eumlib.h"
#include "screen/eutext.h"

namespace {

struct FRAMESTYLE {
    char upleft;
    char upright;
    char loleft;
    char loright;
    char line;
    char vertchar;
    int longestline;
};

// Indexed by box type: single line, double line, blank.
constexpr FRAMESTYLE framestyles[3] = {
    {'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3', 86},
    {'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA', 89},
    {' ', ' ', ' ', ' ', ' ', ' ', 86},
};
constexpr int longestblankline = 87;

// The frame of a box type, blank for a type it does not know.
const FRAMESTYLE& framestyle(signed char type) {
    if (type < 0 || type > 2) {
        return framestyles[2];
    }
    return framestyles[type];
}

// Fills run with count copies of c (cut to at most longest), ends it and
// gives its length.
int buildrun(char* run, int count, int longest, char c) {
    int length = std::clamp(count, 0, longest);
    std::memset(run, c, length);
    run[length] = '\0';
    return length;
}

// One row of a box, its ends around the run, so that the row is written by
// a single print; gives the row's length.
int buildrow(char* row, char left, int count, int longest, char middle, char right) {
    row[0] = left;
    char* end = row + 1 + buildrun(row + 1, count, longest, middle);
    end[0] = right;
    end[1] = '\0';
    return static_cast<int>(end + 1 - row);
}

// Integer halving rounded toward minus infinity, also for a negative value.
int halfdown(int value) {
    return value >= 0 ? value / 2 : -((1 - value) / 2);
}

} // namespace

void makebox(int x1, int y1, int x2, int y2, int forecolor, int backcolor, signed char type) {
    const FRAMESTYLE& style = framestyle(type);
    const int inside = x2 - x1 - 2;
    char top[102];
    char side[102];
    char bottom[102];
    const std::string_view top_row(
        top, buildrow(top, style.upleft, inside, style.longestline, style.line, style.upright));
    const std::string_view side_row(
        side, buildrow(side, style.vertchar, inside, longestblankline, ' ', style.vertchar));
    const std::string_view bottom_row(
        bottom,
        buildrow(bottom, style.loleft, inside, style.longestline, style.line, style.loright));

    ++inbios;
    color_(forecolor, backcolor, -1);
    printtext(x1, y1, top_row);
    for (int n = y1 + 1; n < y2; ++n) {
        printtext(x1, n, side_row);
    }
    printtext(x1, y2, bottom_row);
    --inbios;
}

void makebutton(int x1, int y1, int x2, int /*y2*/, const char* text, int fcolor, int bcolor) {
    ++inbios;
    color_(fcolor, bcolor, -1);
    // One run of blanks lands on the same cells as a blank per column would:
    // the console goes on to the next column by itself.
    const int width = x2 - 1 - x1;
    if (width > 0) {
        char blanks[255];
        printtext(
            x1, y1,
            {blanks, static_cast<std::size_t>(buildrun(blanks, width, sizeof blanks - 1, ' '))});
    }
    int spare = x2 - x1 - static_cast<int>(std::strlen(text));
    print(x1 + halfdown(spare), y1, "%s", text);
    --inbios;
}
