// The help reads the keys and the mouse itself, as the about screen does, so
// that a click closes it rather than choosing something underneath. Every
// key it is given stays with it, Esc included: the game behind sees none.
#include "help/euhelp.h"

#include <string>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/eukeybd.h"
#include "devices/eumouse.h"
#include "devices/euoverlaykey.h"
#include "devices/euscreen.h"
#include "help/euhelptext.h"
#include "overlay/overlay.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "platform/speaker.h"
#include "screen/eutext.h"
#include "screen/euwindow.h"

namespace {

constexpr int pgupkey = 0x4900;
constexpr int pgdnkey = 0x5100;
constexpr int upkey = 0x4800;
constexpr int downkey = 0x5000;
constexpr int closehelp = overlayclicked;

// Draws the page in the help box, the keys that turn it in the footer. A box
// ends a column short of its x2: the screen's width plus one covers the last
// column too.
void drawhelppage(int page) {
    makebox(1, 2, screen_columns + 1, 25, black, magenta, doublebox);
    int row = 4;
    for (const std::string& line : helppage(page)) {
        printtext(4, row++, line);
    }
    const std::string footer = "Page " + std::to_string(page + 1) + " of " +
                               std::to_string(helppagecount) +
                               ":  PgDn, Space, Enter, Right next   PgUp, Left back   "
                               "Esc closes";
    printtext(4, 23, footer);
}

// The boss screen answers to Esc as everywhere else, the help's own use of
// the key set aside meanwhile.
void bossfromhelp() {
    escapequeued = 0;
    boss();
    escapequeued = 1;
}

// The short tone of a key with no page to turn to.
void nopagelefttone() {
    if (sound_ok == 1) {
        sound(400);
        delay(60);
        nosound();
    }
}

bool nextpagekey(int key) {
    return key == pgdnkey || key == spacekey || key == enterkey || key == rightkey ||
           key == downkey;
}

// The page a key turns to, or -1 when the key closes the help. Past the last
// page there is nothing to turn to, and a reader paging on should not find
// the help gone and their next key answering the question behind it.
int turnpage(int page, int key) {
    if (nextpagekey(key)) {
        if (page + 1 < helppagecount) {
            return page + 1;
        }
        nopagelefttone();
        return page;
    }
    if (key == pgupkey || key == leftkey || key == upkey) {
        return page > 0 ? page - 1 : page;
    }
    return -1;
}

// Esc closes the help while it is open, and quits again however it closes.
struct ESCAPETAKEN {
    ESCAPETAKEN() { escapequeued = 1; }
    ~ESCAPETAKEN() { escapequeued = 0; }
};

} // namespace

void displayhelpscreen() {
    OVERLAYSCOPE overlay(OVERLAY::help);
    if (!overlay.opened()) {
        return;
    }
    ESCAPETAKEN escapetaken;
    signed char readmouse = mouseok;
    mouseok = 0;
    int page = 0;
    while (page >= 0) {
        drawhelppage(page);
        clear_keyboard();
        page = turnpage(page, readoverlaykey(bossfromhelp));
    }
    clear_keyboard();
    overlay.close();
    mouseok = readmouse;
}
