// How the DOS text attributes appear on a curses terminal: which colour pair
// and which attributes a cell gets. Pure, so that it can be tested without a
// terminal; the terminal back end defines the pairs it names.
#pragma once

// Without colours a background is shown plain or standing out by its colour:
// green, cyan and brown stand out, the others stay plain, so that a cyan cell
// among grey or magenta ones is always told apart from them.
enum class ColorMode {
    none,    // monochrome: bright as bold, the standing-out backgrounds as reverse
    bare,    // monochrome without reverse video: those backgrounds as bold and underline
    eight,   // 8 colours, 64 pairs: bright foregrounds as bold
    sixteen, // 16 colours and at least 129 pairs: every attribute exact
};

// The richest mode that the terminal's colours, pairs and reverse video allow.
ColorMode color_mode_for(bool has_colors, int colors, int color_pairs, bool has_reverse = true);

// DOS colour 0-15 to the curses colour number (the bright half is + 8).
int curses_color(int dos_color);

struct CellStyle {
    short pair;
    bool bold;
    bool blink;
    bool reverse;
    bool underline;
};
// The pair and attributes that show a DOS attribute byte in the mode.
CellStyle cell_style(unsigned char attribute, ColorMode mode);

// The pairs a mode uses, 1 to pair_count(mode), each with its DOS foreground
// and background; pair 0 is the terminal's fixed light grey on black.
int pair_count(ColorMode mode);
struct PairColors {
    int foreground;
    int background;
};
PairColors pair_colors(short pair, ColorMode mode);
