// What a click means, read by the timer hook on every tick: the top line's
// Quit, About and speed spots, a dialog's buttons, Enter on the right button
// and the boss screen on both.
#include "devices/eumouse_hot.h"

#include <cstdint>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/euabout.h"
#include "devices/eukeybd.h"
#include "devices/eumouse.h"
#include "devices/euscreen.h"
#include "devices/euspeed.h"
#include "screen/eudialog.h"

namespace {

bool bothbuttons(const MOUSESTATUS& mouse) {
    return mouse.leftbutton == 1 && mouse.rightbutton == 1;
}

bool ontopline(const MOUSESTATUS& mouse, TOPSPOT spot) {
    return ontopspot(spot, mouse.horizposition, mouse.vertposition);
}

bool inrectangle(const std::int16_t* location, const MOUSESTATUS& mouse) {
    return location[0] <= mouse.horizposition && mouse.horizposition <= location[2] &&
           location[1] <= mouse.vertposition && mouse.vertposition <= location[3];
}

// Makes button n the choice, draws it and ends the dialog's wait.
void highlightclickedbutton(signed char n) {
    dialog.previousbutton = dialog.currentbutton;
    dialog.currentbutton = n;
    displaycurrentchoice();
    dialog.selectionmade = 1;
}

// Takes the button or card under the pointer as the dialog's answer.
void clickdialog(const MOUSESTATUS& mouse) {
    for (signed char n = 0; n < dialog.numbuttons && n < 6; n++) {
        if (inrectangle(dialog.buttonlocation[n], mouse)) {
            highlightclickedbutton(n);
            return;
        }
    }
}

// Acts on a left click: the top line's quit, about and speed spots, then a dialog.
void leftclick(const MOUSESTATUS& mouse) {
    if (ontopline(mouse, quitspot)) {
        goodbye();
    }
    if (ontopline(mouse, aboutspot)) {
        displayaboutscreen();
    }
    if (ontopline(mouse, slowerspot)) {
        decreasespeed();
    }
    if (ontopline(mouse, fasterspot)) {
        increasespeed();
    }
    if (dialog.dialogactive == 1) {
        clickdialog(mouse);
    }
}

// The right button stands for Enter; nested ticks may append meanwhile.
void rightclick() {
    inbios++;
    appendkey(enterkey);
    inbios--;
}

} // namespace

void mousehotfunction() {
    if (!mouseinstalled || !mouseok) {
        return;
    }
    MOUSESTATUS mouse;
    getmouseposition(&mouse);
    if (!anybutton(mouse)) {
        return;
    }
    readmouseclick(&mouse);
    if (bothbuttons(mouse)) {
        boss();
    } else if (mouse.leftbutton == 1) {
        leftclick(mouse);
    } else {
        rightclick();
    }
    waitformouserelease();
}
