#include "platform/terminal_colors.h"

namespace {

// DOS orders its colours blue, green, red (bits 0 to 2); ANSI and curses
// order them red, green, blue.
constexpr int curses_of_dos[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int light_grey = 7;

int foreground_of(unsigned char attribute) {
    return attribute & 0x0F;
}
int background_of(unsigned char attribute) {
    return (attribute >> 4) & 0x07;
}
bool blinks(unsigned char attribute) {
    return (attribute & 0x80) != 0;
}

// Green, cyan and brown: the backgrounds that stand out without colours.
bool standsout(int background) {
    return background == 2 || background == 3 || background == 6;
}

// Pair 0 cannot be redefined and is light grey on black, so that combination
// uses it and black on black takes the slot it leaves free.
short eight_colour_pair(int foreground, int background) {
    const int index = background * 8 + foreground;
    if (index == light_grey) {
        return 0;
    }
    if (index == 0) {
        return light_grey;
    }
    return static_cast<short>(index);
}

} // namespace

ColorMode color_mode_for(bool has_colors, int colors, int color_pairs, bool has_reverse) {
    if (has_colors && colors >= 16 && color_pairs >= 129) {
        return ColorMode::sixteen;
    }
    if (has_colors && colors >= 8 && color_pairs >= 64) {
        return ColorMode::eight;
    }
    return has_reverse ? ColorMode::none : ColorMode::bare;
}

int curses_color(int dos_color) {
    return curses_of_dos[dos_color & 7] + ((dos_color & 8) != 0 ? 8 : 0);
}

CellStyle cell_style(unsigned char attribute, ColorMode mode) {
    const int foreground = foreground_of(attribute);
    const int background = background_of(attribute);
    const bool bright = (foreground & 8) != 0;
    const bool marked = standsout(background);
    switch (mode) {
    case ColorMode::sixteen:
        return {static_cast<short>(1 + background * 16 + foreground), false, blinks(attribute),
                false, false};
    case ColorMode::eight:
        return {eight_colour_pair(foreground & 7, background), bright, blinks(attribute), false,
                false};
    case ColorMode::bare:
        return {0, bright || marked, blinks(attribute), false, marked};
    case ColorMode::none:
        break;
    }
    return {0, bright, blinks(attribute), marked, false};
}

int pair_count(ColorMode mode) {
    switch (mode) {
    case ColorMode::sixteen:
        return 128;
    case ColorMode::eight:
        return 63;
    case ColorMode::none:
    case ColorMode::bare:
        break;
    }
    return 0;
}

PairColors pair_colors(short pair, ColorMode mode) {
    if (mode == ColorMode::sixteen) {
        return {(pair - 1) % 16, (pair - 1) / 16};
    }
    const int index = pair == light_grey ? 0 : pair;
    return {index % 8, index / 8};
}
