// The about screen. It reads the mouse itself (mouseok is 0 while it is
// open), including the quit and speed spots of the top line, which stays in
// view above its box.
#include "devices/euabout.h"

#include <iterator>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/eukeybd.h"
#include "devices/eumouse.h"
#include "devices/euscreen.h"
#include "devices/euspeed.h"
#include "overlay/overlay.h"
#include "platform/console.h"
#include "screen/eutext.h"
#include "screen/eutitle.h"
#include "screen/euwindow.h"

namespace {

// A box ends a column short of its x2, so the screen's width plus one takes
// it to the last column: none of the table is left showing beside it.
void drawaboutbox() {
    makebox(1, 2, screen_columns + 1, 25, black, magenta, doublebox);
    for (int n = 0; n < aboutlinecount; n++) {
        print(15, 10 + n, "%s", aboutlines[n]);
    }
    makebox(34, 22, 48, 24, black, lightgray, singlebox);
}

// The key a left click stands for: Enter on the button; the top line's quit
// and speed spots act at once.
int leftclickkey(const MOUSESTATUS& mouse) {
    int column = mouse.horizposition;
    int row = mouse.vertposition;
    int key = 0;
    if (row == 23 && column >= 37 && column <= 45) {
        key = enterkey;
    }
    if (ontopspot(quitspot, column, row)) {
        goodbye();
    }
    if (ontopspot(slowerspot, column, row)) {
        decreasespeed();
    }
    if (ontopspot(fasterspot, column, row)) {
        increasespeed();
    }
    return key;
}

// The key a click stands for, 0 when no button is down; both buttons open the
// boss screen.
int clickkey() {
    MOUSESTATUS mouse;
    getmouseposition(&mouse);
    if (mouse.leftbutton != 1 && mouse.rightbutton != 1) {
        return 0;
    }
    readmouseclick(&mouse);
    int key = 0;
    if (mouse.leftbutton == 1 && mouse.rightbutton == 1) {
        boss();
    } else if (mouse.rightbutton == 1) {
        key = enterkey;
    } else {
        key = leftclickkey(mouse);
    }
    waitformouserelease();
    return key;
}

// Waits for a key or a click, opening the boss screen on Alt+Space.
int pollaboutscreen() {
    int key = 0;
    while (key == 0) {
        key = getkey(1) != 0 ? getkey(0) : 0;
        if (key == altspacekey) {
            boss();
        }
        int clicked = clickkey();
        if (clicked != 0) {
            key = clicked;
        }
    }
    return key;
}

// Space and C close the screen as Enter does.
int closekey(int key) {
    if (key == spacekey || key == 'C' || key == 'c') {
        return enterkey;
    }
    return key;
}

} // namespace

void displayaboutscreen() {
    OVERLAYSCOPE overlay(OVERLAY::about);
    if (!overlay.opened()) {
        return;
    }
    mouseok = 0;
    drawaboutbox();
    int key = 0;
    while (key != enterkey) {
        makebutton(37, 23, 45, 23, " <C>ONTINUE ", 0, 3);
        clear_keyboard();
        key = closekey(pollaboutscreen());
    }
    overlay.close();
    mouseok = 1;
    displayspeedbar();
}
