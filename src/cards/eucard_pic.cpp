#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "screen/eumlib.h"
#include "screen/eutext.h"
#include "screen/euwindow.h"

#include <cstring>

namespace {

constexpr char backfill = static_cast<char>(0xB1);

// During a hand the left bower carries the trump suit; a picture always
// shows the suit printed on the card, which its number gives.
int printedsuit(signed char cardnum) {
    return cardnum / 6;
}

// The code page character of the card's printed suit.
char suitsymbol(signed char cardnum) {
    return static_cast<char>(printedsuit(cardnum) + 3);
}

struct AREA {
    int x1, y1, x2, y2;
};

// The hands of seats 0 to 3, then the centre (trick and turned-up card).
constexpr AREA tableareas[5] = {
    {1, 7, 16, 20}, {27, 2, 60, 8}, {66, 7, 81, 20}, {27, 18, 60, 24}, {28, 10, 60, 16}};

} // namespace

// Draws a card face up with its top left corner at x, y.
void printcard(int x, int y, signed char cardnum) {
    signed char keptcolor = config.forecolor;
    config.forecolor = static_cast<signed char>(printedsuit(cardnum) < 2 ? red : black);
    makebox(x, y, x + 11, y + 6, config.forecolor, lightgray, singlebox);
    color_(config.forecolor, lightgray, -1);

    // The ten is named '1' and shown as "10".
    char rank[3] = {static_cast<char>(card[cardnum].name), 0, 0};
    if (rank[0] == '1') {
        rank[1] = '0';
    }
    char symbol = suitsymbol(cardnum);
    print(x + 1, y + 1, "%s", rank);
    print(x + 1, y + 2, "%c", symbol);
    print(x + 5, y + 3, "%c", symbol);
    print(x + 9, y + 4, "%c", symbol);
    print(x + 10 - static_cast<int>(std::strlen(rank)), y + 5, "%s", rank);
    config.forecolor = keptcolor;
}

// The rank at the left of the top row, as on an upright card, and again at
// the right of the last row, clear of the seat's name tag, where it shows
// under the next card.
void printsidewayscard(int x1, int y1, signed char cardnum) {
    signed char keptcolor = config.forecolor;
    config.forecolor = static_cast<signed char>(printedsuit(cardnum) < 2 ? red : black);
    makebox(x1, y1, x1 + 15, y1 + 5, config.forecolor, lightgray, singlebox);
    color_(config.forecolor, lightgray, -1);
    char name[4] = {static_cast<char>(card[cardnum].name), 0, 0, 0};
    if (name[0] == '1') {
        name[1] = '0';
    }
    name[std::strlen(name)] = suitsymbol(cardnum);
    print(x1 + 1, y1 + 1, "%s", name);
    print(x1 + 14 - static_cast<int>(std::strlen(name)), y1 + 4, "%s", name);
    config.forecolor = keptcolor;
}

// Draws a card back, upright (direction 1) or on its side; debug shows the card.
void printfacedowncard(int x1, int y1, signed char direction, int cnum) {
    int x2 = direction == 1 ? x1 + 12 : x1 + 15;
    int y2 = direction == 1 ? y1 + 6 : y1 + 5;
    char fill[16] = {};
    std::memset(fill, backfill, static_cast<size_t>(x2 - x1 - 2));

    // The frame takes the table's print colour; only the fill is light green.
    makebox(x1, y1, x2, y2, lightgreen, green, singlebox);
    signed char keptcolor = config.forecolor;
    config.forecolor = lightgreen;
    color_(lightgreen, green, -1);
    for (int row = y1 + 1; row < y2; row++) {
        print(x1 + 1, row, "%s", fill);
    }
    if (debug == 1 && cnum >= 0 && cnum < 24) {
        signed char cardnum = static_cast<signed char>(cnum);
        print(x1, y2, "%c%c", static_cast<char>(card[cardnum].name), suitsymbol(cardnum));
    }
    config.forecolor = keptcolor;
}

// Clears a seat's hand area, or the centre for 4.
void removecards(signed char playernumber) {
    if (playernumber < 0 || playernumber > 4) {
        return;
    }
    const AREA& area = tableareas[playernumber];
    makebox(area.x1, area.y1, area.x2, area.y2, config.forecolor, config.backcolor, blankbox);
}
