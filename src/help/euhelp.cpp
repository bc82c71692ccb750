// The help reads the keys and the mouse itself, as the about screen does, so
// that a click closes it rather than choosing something underneath.
#include "help/euhelp.h"

#include <string>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/eukeybd.h"
#include "devices/eumouse.h"
#include "devices/euscreen.h"
#include "help/euhelptext.h"
#include "overlay/overlay.h"
#include "screen/eutext.h"
#include "screen/euwindow.h"

namespace {

constexpr int pgupkey = 0x4900;
constexpr int pgdnkey = 0x5100;
constexpr int upkey = 0x4800;
constexpr int downkey = 0x5000;
constexpr int closehelp = 0;

// Draws the page in the help box, the keys that turn it in the footer.
void drawhelppage(int page) {
    makebox(1, 2, 80, 25, black, magenta, doublebox);
    int row = 4;
    for (const std::string& line : helppage(page)) {
        printtext(4, row++, line);
    }
    const std::string footer = "Page " + std::to_string(page + 1) + " of " +
                               std::to_string(helppagecount) +
                               ":  PgDn, Space, Right next   PgUp, Left back   "
                               "other keys close";
    printtext(4, 23, footer);
}

// A click closes; both buttons are the boss screen, as everywhere.
bool clickcloses() {
    MOUSESTATUS mouse;
    getmouseposition(&mouse);
    if (mouse.leftbutton != 1 && mouse.rightbutton != 1) {
        return false;
    }
    readmouseclick(&mouse);
    bool chord = mouse.leftbutton == 1 && mouse.rightbutton == 1;
    waitformouserelease();
    if (chord) {
        boss();
        return false;
    }
    return true;
}

// The next key, or closehelp for a click; the boss keys show the boss screen meanwhile.
int readhelpkey() {
    for (;;) {
        if (getkey(1) != 0) {
            int key = getkey(0);
            if (key != altspacekey && key != ctrlspacekey) {
                return key;
            }
            boss();
        }
        if (clickcloses()) {
            return closehelp;
        }
    }
}

// The page a key turns to, or -1 when the key closes the help.
int turnpage(int page, int key) {
    if (key == pgdnkey || key == spacekey || key == rightkey || key == downkey) {
        return page + 1 < helppagecount ? page + 1 : -1;
    }
    if (key == pgupkey || key == leftkey || key == upkey) {
        return page > 0 ? page - 1 : page;
    }
    return -1;
}

} // namespace

void displayhelpscreen() {
    OVERLAYSCOPE overlay(OVERLAY::help);
    if (!overlay.opened()) {
        return;
    }
    signed char readmouse = mouseok;
    mouseok = 0;
    int page = 0;
    while (page >= 0) {
        drawhelppage(page);
        clear_keyboard();
        page = turnpage(page, readhelpkey());
    }
    overlay.close();
    mouseok = readmouse;
}
