// F2 and F3: boxes over the table that save the whole screen, colours and
// cursor first and put them back when any key or a click closes them, as
// the about screen does.
#include <algorithm>
#include <string>
#include <vector>

#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/euabout.h"
#include "devices/eukeybd.h"
#include "devices/eumouse.h"
#include "devices/euscreen.h"
#include "history/history.h"
#include "history/historyfiles.h"
#include "history/historystate.h"
#include "overlay/overlay.h"
#include "screen/eumlib.h"
#include "screen/eutext.h"
#include "screen/euwindow.h"

namespace {

constexpr int boxleft = 12;
constexpr int boxright = 69;
constexpr int boxtop = 4;
const char* const suitnames[5] = {"HEARTS", "DIAMONDS", "CLUBS", "SPADES", "NO TRUMP"};

struct LASTTRICK {
    int count = 0;
    int cards[4];
    int seats[4];
    int leader = -1;
    int winner = -1;
};

// The cards of the hand's last complete trick, who led it and who took it.
LASTTRICK findlasttrick() {
    LASTTRICK last;
    const std::vector<HISTORYMOVE>& moves = historystate.hand.moves;
    int trick = -1;
    for (const HISTORYMOVE& move : moves) {
        if (move.kind == MOVEKIND::trick) {
            trick = move.trick;
            last.leader = move.leader;
            last.winner = move.seat;
        }
    }
    for (const HISTORYMOVE& move : moves) {
        if (trick != -1 && move.kind == MOVEKIND::play && move.trick == trick && last.count < 4) {
            last.cards[last.count] = move.card;
            last.seats[last.count] = move.seat;
            last.count++;
        }
    }
    return last;
}

// Centred between the columns left and right.
void centred(int row, const std::string& line, int left = boxleft, int right = boxright) {
    int width = right - left + 1;
    print(left + (width - static_cast<int>(line.size())) / 2, row, "%s", line.c_str());
}

std::string nameof(int seat) {
    return text(player[seat].name);
}

// Draws the last trick's box: trump, the cards under their players, the winner.
void drawlasttrick(const LASTTRICK& last) {
    makebox(boxleft, boxtop, boxright, boxtop + 17, black, magenta, doublebox);
    centred(boxtop + 1, "The Last Trick");
    // A trick is only played once trump is made.
    centred(boxtop + 3, std::string("Trump: ") + suitnames[gamedata.trumpsuit] + ", made by " +
                            nameof(gamedata.whomadetrump));
    for (int n = 0; n < last.count; ++n) {
        int x = boxleft + 2 + 14 * n;
        printcard(x, boxtop + 5, static_cast<signed char>(last.cards[n]));
        color_(-1, magenta, -1);
        print(x + 1, boxtop + 12, "%s", nameof(last.seats[n]).c_str());
        if (last.seats[n] == last.winner) {
            print(x + 1, boxtop + 13, "took it");
        }
    }
    centred(boxtop + 14, nameof(last.leader) + " led, " + nameof(last.winner) + " took the trick");
    centred(boxtop + 16, "Press any key");
}

// Draws the lines in a box, the first centred as its title.
// The box grows to the side for long lines, up to the whole screen.
void drawlines(const std::vector<std::string>& lines) {
    int left = boxleft;
    int right = boxright;
    for (const std::string& line : lines) {
        int room = right - left - 7;
        int more = static_cast<int>(line.size()) - room;
        if (more > 0) {
            left = std::max(1, left - (more + 1) / 2);
            right = std::min(80, left + static_cast<int>(line.size()) + 7);
        }
    }
    int bottom = boxtop + 3 + static_cast<int>(lines.size());
    makebox(left, boxtop, right, bottom + 2, black, magenta, doublebox);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        int row = boxtop + 2 + static_cast<int>(n);
        if (n == 0) {
            centred(row, lines[n], left, right);
        } else {
            print(left + 4, row + 1, "%.72s", lines[n].c_str());
        }
    }
    centred(bottom + 1, "Press any key", left, right);
}

// Whether a mouse button is down; waits for it to be released.
bool clicked() {
    MOUSESTATUS mouse;
    getmouseposition(&mouse);
    if (mouse.leftbutton != 1 && mouse.rightbutton != 1) {
        return false;
    }
    waitformouserelease();
    return true;
}

void waitforkeyorclick() {
    clear_keyboard();
    for (;;) {
        if (getkey(1) != 0) {
            getkey(0);
            return;
        }
        if (clicked()) {
            return;
        }
    }
}

// Shows the box that draw makes until a key or click, then puts the screen back.
// The about screen's guard keeps one box at a time.
template <typename DRAW> void showbox(OVERLAY kind, DRAW draw) {
    OVERLAYSCOPE overlay(kind);
    if (!overlay.opened()) {
        return;
    }
    mouseok = 0;
    signed char forecolor = config.forecolor;
    config.forecolor = 0;
    draw();
    config.forecolor = forecolor;
    waitforkeyorclick();
    overlay.close();
    mouseok = 1;
}

// The lines of the F3 box for the human, or why there are none.
std::vector<std::string> statistics() {
    std::string name = nameof(3);
    HISTORYSTATS stats;
    if (!historystate.store.isopen()) {
        return {"Statistics for " + name, "No history is kept in this run."};
    }
    if (!historystate.store.statistics(name, &stats)) {
        return {"Statistics for " + name, "The history cannot be read."};
    }
    return statisticslines(name, stats);
}

} // namespace

void displaylasttrick() {
    LASTTRICK last = findlasttrick();
    if (last.count == 0) {
        showbox(OVERLAY::lasttrick, [] {
            drawlines({"The Last Trick", "No trick has been played yet."});
        });
    } else {
        showbox(OVERLAY::lasttrick, [&] { drawlasttrick(last); });
    }
}

void displaystatistics() {
    std::vector<std::string> lines = statistics();
    showbox(OVERLAY::statistics, [&] { drawlines(lines); });
}
