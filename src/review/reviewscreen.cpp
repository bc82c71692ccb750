/*
 * Builds the review's lines once, then draws a page and waits for a key until one closes it. The
 * last hand comes first, with the worths already weighed at its end, and the hand in progress
 * follows, weighed anew when the review opens. Both are copies of the history's records, marked as
 * reviewed and given their decisions, so the records themselves stay as they were. The position in
 * the list is the loop's only state, and a negative one ends it.
 */
#include "review/reviewscreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/eukeybd.h"
#include "devices/eumouse.h"
#include "devices/euoverlaykey.h"
#include "devices/euscreen.h"
#include "history/history.h"
#include "history/historyrecord.h"
#include "overlay/overlay.h"
#include "platform/console.h"
#include "review/reviewnotes.h"
#include "review/reviewtext.h"
#include "screen/eutext.h"
#include "screen/euwindow.h"

namespace {

constexpr int upkey = 0x4800;
constexpr int downkey = 0x5000;
constexpr int pgupkey = 0x4900;
constexpr int pgdnkey = 0x5100;
constexpr int closereview = overlayclicked;
constexpr int firstrow = 4;
// Eighteen rows from row 4 end at row 21, clear of the key line on row 23; change the three
// together.
constexpr int pagerows = 18;

int aloneseat() {
    for (int seat = 0; seat < 4; ++seat) {
        if (player[seat].isalone == 1) {
            return seat;
        }
    }
    return -1;
}

// The hand in play with what the table knows of its bidding so far.
HISTORYHAND handsofar(const HISTORYHAND& collected) {
    HISTORYHAND hand = collected;
    hand.trump = gamedata.trumpsuit;
    hand.maker = gamedata.whomadetrump;
    hand.alone = aloneseat();
    // Without this mark the lines would come out unweighed, with a note that the hand was stored
    // before decisions were weighed.
    hand.reviewed = true;
    hand.decisions = reviewweigh();
    return hand;
}

std::vector<std::string> reviewcontent() {
    const HISTORYGAME& game = historygamenow();
    std::vector<std::string> lines;
    if (const HISTORYHAND* last = historylasthand()) {
        HISTORYHAND hand = *last;
        hand.reviewed = true;
        hand.decisions = reviewlastweighed();
        lines = reviewlines(game, hand);
    }
    if (const HISTORYHAND* inplay = historyhandinplay()) {
        if (!lines.empty()) {
            lines.push_back("");
        }
        lines.push_back("The hand in progress, so far:");
        // The last argument hides the other seats' cards and leaves the par out, since either
        // would give away the hand still being played.
        for (const std::string& line : reviewlines(game, handsofar(*inplay), true)) {
            lines.push_back(line);
        }
    }
    if (lines.empty()) {
        lines.push_back("No hand has been played yet.");
    }
    return lines;
}

// A box ends a column short of its x2: the screen's width plus one covers
// the last column too.
void drawreview(const std::vector<std::string>& lines, int top) {
    makebox(1, 2, screen_columns + 1, 25, black, cyan, doublebox);
    printtext(4, 3, "Review of your decisions: worths in points for your side");
    for (int row = 0; row < pagerows && top + row < static_cast<int>(lines.size()); ++row) {
        printtext(3, firstrow + row, lines[static_cast<std::size_t>(top + row)]);
    }
    printtext(4, 23, "Up, Down, PgUp, PgDn scroll   any other key closes");
}

// The first line shown after the key, or -1 when the key closes.
int scroll(int top, int key, int count) {
    // The top line that just fills the last page: with 40 lines it is 22, so PgDn from 10 stops at
    // 22 and not 28. A list of 18 lines or fewer stays at 0.
    int last = std::max(count - pagerows, 0);
    switch (key) {
    case upkey:
        return std::max(top - 1, 0);
    case downkey:
        return std::min(top + 1, last);
    case pgupkey:
        return std::max(top - pagerows, 0);
    case pgdnkey:
        return std::min(top + pagerows, last);
    default:
        return -1;
    }
}

// Esc closes the review while it is open, as any key does.
struct ESCAPETAKEN {
    // Set before the constructor's body runs, so it keeps the flag's earlier value for the
    // destructor to put back.
    signed char before = escapequeued;
    ESCAPETAKEN() { escapequeued = 1; }
    ~ESCAPETAKEN() { escapequeued = before; }
};

} // namespace

void displayreview() {
    OVERLAYSCOPE overlay(OVERLAY::review);
    // Leaves before the mouse and the Esc flag are touched, so a refused opening has nothing to
    // restore.
    if (!overlay.opened()) {
        return;
    }
    ESCAPETAKEN escapetaken;
    signed char readmouse = mouseok;
    mouseok = 0;
    const std::vector<std::string> lines = reviewcontent();
    int top = 0;
    while (top >= 0) {
        drawreview(lines, top);
        // Keys typed ahead are dropped, so the page moves only on a key pressed after it was
        // drawn.
        clear_keyboard();
        top = scroll(top, readoverlaykey(boss), static_cast<int>(lines.size()));
    }
    clear_keyboard();
    overlay.close();
    mouseok = readmouse;
}
