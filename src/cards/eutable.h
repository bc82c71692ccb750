// The table's facts: the human's seat and where each seat's hand, the trick
// and the turned-up card lie on the 80 x 25 screen.
#pragma once

// Seats 0 to 3 go round the table clockwise from the left; the human sits
// at the bottom, partnered with seat 1 at the top.
constexpr signed char human = 3;

struct TABLESPOT {
    int x;
    int y;
};

// Where card n of a seat's hand lies. The top and bottom hands run four
// columns right per card, the side hands two rows up.
constexpr TABLESPOT handspot(signed char person, int n) {
    switch (person) {
    case 0:
        return {1, 15 - 2 * n};
    case 1:
        return {27 + 4 * n, 2};
    case 2:
        return {66, 15 - 2 * n};
    default:
        return {27 + 4 * n, 18};
    }
}

// Where the card played n-th in the trick lies.
constexpr TABLESPOT trickspot(int n) {
    return {28 + 4 * n, 10};
}

// The turned-up card, and the rest of the deck face down beside it once the
// card has been picked up or turned down.
constexpr TABLESPOT turnedupspot = {36, 10};
constexpr TABLESPOT kittyspot = {28, 10};

// The sixteen colours of the PC's text screen, by their DOS names.
constexpr int black = 0;
constexpr int blue = 1;
constexpr int green = 2;
constexpr int cyan = 3;
constexpr int red = 4;
constexpr int magenta = 5;
constexpr int brown = 6;
constexpr int lightgray = 7;
constexpr int darkgray = 8;
constexpr int lightblue = 9;
constexpr int lightgreen = 10;
constexpr int lightcyan = 11;
constexpr int lightred = 12;
constexpr int lightmagenta = 13;
constexpr int yellow = 14;
constexpr int white = 15;

// The frames of makebox.
constexpr signed char singlebox = 0;
constexpr signed char doublebox = 1;
constexpr signed char blankbox = 2;

// The two kinds of dialog: a row of buttons, or a card from the human's hand.
constexpr signed char questiondialog = 0;
constexpr signed char carddialog = 1;

// The two looks of a dialog button.
constexpr int highlighted = 0;
constexpr int plain = 1;

// The speaker's sound effects.
constexpr signed char effect_point = 0;
constexpr signed char effect_mustfollow = 1;
constexpr signed char effect_euchred = 2;
constexpr signed char effect_alltricks = 3;
constexpr signed char effect_laydown = 4;

// The top line's mouse spots: columns first to last of row 1.
struct TOPSPOT {
    int first;
    int last;
};
constexpr TOPSPOT quitspot = {36, 47};
constexpr TOPSPOT aboutspot = {56, 68};
constexpr TOPSPOT slowerspot = {14, 14};
constexpr TOPSPOT fasterspot = {25, 25};

constexpr bool ontopspot(TOPSPOT spot, int column, int row) {
    return row == 1 && column >= spot.first && column <= spot.last;
}
