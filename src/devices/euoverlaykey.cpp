/*
 * Polls the key queue and the mouse in turn until one of them gives an answer. The queue is looked
 * at with getkey(1) first, because getkey(0) on an empty queue would wait there and leave clicks
 * unread.
 */
#include "devices/euoverlaykey.h"

#include "devices/eukeybd.h"
#include "devices/eumouse.h"

namespace {

// A click closes; both buttons are the boss screen, as everywhere.
bool clickcloses(void (*showboss)()) {
    MOUSESTATUS mouse;
    getmouseposition(&mouse);
    if (mouse.leftbutton != 1 && mouse.rightbutton != 1) {
        return false;
    }
    readmouseclick(&mouse);
    // Noted before the wait for release, so that the boss screen opens with the buttons already
    // up.
    bool chord = mouse.leftbutton == 1 && mouse.rightbutton == 1;
    waitformouserelease();
    if (chord) {
        showboss();
        return false;
    }
    return true;
}

} // namespace

int readoverlaykey(void (*showboss)()) {
    for (;;) {
        if (getkey(1) != 0) {
            int key = getkey(0);
            if (key != altspacekey && key != ctrlspacekey) {
                return key;
            }
            showboss();
        }
        if (clickcloses(showboss)) {
            return overlayclicked;
        }
    }
}
