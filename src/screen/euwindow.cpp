#include "screen/euwindow.h"

#include <algorithm>
#include <cstring>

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

const FRAMESTYLE& framestyle(signed char type) {
    if (type < 0 || type > 2) {
        return framestyles[2];
    }
    return framestyles[type];
}

// Fills run with count copies of c (cut to at most longest) and ends it.
void buildrun(char* run, int count, int longest, char c) {
    int length = std::clamp(count, 0, longest);
    std::memset(run, c, length);
    run[length] = '\0';
}

// Integer halving rounded toward minus infinity, also for a negative value.
int halfdown(int value) {
    return value >= 0 ? value / 2 : -((1 - value) / 2);
}

} // namespace

void makebox(int x1, int y1, int x2, int y2, int forecolor, int backcolor, signed char type) {
    const FRAMESTYLE& style = framestyle(type);
    char _line[100];
    char _blankline[100];
    buildrun(_line, x2 - x1 - 2, style.longestline, style.line);
    buildrun(_blankline, x2 - x1 - 2, longestblankline, ' ');

    ++inbios;
    color_(forecolor, backcolor, -1);
    print(x1, y1, "%c%s%c", style.upleft, _line, style.upright);
    for (int n = y1 + 1; n < y2; ++n) {
        print(x1, n, "%c%s%c", style.vertchar, _blankline, style.vertchar);
    }
    print(x1, y2, "%c%s%c", style.loleft, _line, style.loright);
    --inbios;
}

void makebutton(int x1, int y1, int x2, int /*y2*/, const char* text, int fcolor, int bcolor) {
    ++inbios;
    color_(fcolor, bcolor, -1);
    for (int n = x1; n < x2 - 1; ++n) {
        print(n, y1, "%c", ' ');
    }
    int spare = x2 - x1 - static_cast<int>(std::strlen(text));
    print(x1 + halfdown(spare), y1, "%s", text);
    --inbios;
}
