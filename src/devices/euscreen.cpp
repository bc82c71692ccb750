// Screen set-up, the top line, EUCHRE.CFG, saved screen views and the boss
// screen.
#include "devices/euscreen.h"

#include <cstring>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/eukeybd.h"
#include "devices/eumouse.h"
#include "overlay/overlay.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "screen/eumlib.h"
#include "screen/eutext.h"
#include "screen/euwindow.h"

namespace {

constexpr const char* configfile = "EUCHRE.CFG";
constexpr int configsize = 12;
constexpr int namefield = 11;
constexpr int longestname = 10;
constexpr signed char defaultspeed = 7;

// A file that is there but could not be read holds something this run never
// saw; it is not overwritten.
bool configwritable = true;

// The stored speed when it is 1 to 10, else the default.
signed char checkedspeed(signed char speed) {
    return (speed >= 1 && speed <= 10) ? speed : defaultspeed;
}

// The name entry copies this into a buffer of 11, so only a name it could
// have stored itself is taken: 1 to 10 capitals, cut at 10 when unended.
// Whatever follows a taken name's zero byte stays in the field, and goes
// back to the file as it came.
void takestoredname(const unsigned char* field) {
    std::memset(config.lastplayername, 0, sizeof config.lastplayername);
    int length = 0;
    while (length < longestname && field[length] != 0) {
        if (field[length] < 'A' || field[length] > 'Z') {
            return;
        }
        length++;
    }
    std::memcpy(config.lastplayername, field, length < longestname ? namefield : longestname);
}

// The colours of the table and its windows, which the file does not hold.
void setcolours() {
    config.backcolor = cyan;
    config.forecolor = black;
    config.bordercolor = blue;
    config.windbackcolor = lightgray;
    config.windforecolor = black;
    config.windhlitcolor = cyan;
    config.buttoncolor = magenta;
}

bool bothbuttonsdown() {
    MOUSESTATUS mouse;
    getmouseposition(&mouse);
    return mouse.leftbutton == 1 && mouse.rightbutton == 1;
}

// The chord that opened the screen must be let go before a chord can close it.
void waitforchordrelease() {
    while (bothbuttonsdown()) {
        machine_idle();
    }
}

// Waits for Alt+Space, Ctrl+Space or both buttons.
void waitforbossleavekey() {
    int key = 0;
    while (key != altspacekey && key != ctrlspacekey) {
        if (getkey(1) != 0) {
            key = getkey(0);
        }
        if (bothbuttonsdown()) {
            key = altspacekey;
        }
    }
}

// The boss screen promises that only its own way back (and Esc) acts, so
// the hook's hot keys stay off while it shows, wherever it was opened from.
class HotKeysHeldOff {
  public:
    HotKeysHeldOff() : saved(interruptactive) { interruptactive = 1; }
    ~HotKeysHeldOff() { interruptactive = saved; }
    HotKeysHeldOff(const HotKeysHeldOff&) = delete;
    HotKeysHeldOff& operator=(const HotKeysHeldOff&) = delete;

  private:
    signed char saved;
};

} // namespace

void readconfiguration() {
    unsigned char stored[configsize];
    const int count = file_read(configfile, stored, configsize);
    configwritable = count != file_unreadable;
    if (count == configsize) {
        config.speed = checkedspeed(static_cast<signed char>(stored[0]));
        takestoredname(stored + 1);
    } else {
        config.speed = defaultspeed;
        config.lastplayername[0] = 0;
    }
    setcolours();
}

void writeconfiguration() {
    if (!configwritable) {
        return;
    }
    unsigned char stored[configsize];
    stored[0] = static_cast<unsigned char>(config.speed);
    std::memcpy(stored + 1, config.lastplayername, namefield);
    file_replace(configfile, stored, configsize);
}

void initializescreen() {
    _setcursortype(_NOCURSOR);
    color_(config.forecolor, config.backcolor, config.bordercolor);
    clrscr();
}

void displayhotkeys() {
    makebutton(2, 1, 80, 1, "", config.windbackcolor, config.windbackcolor);
    makebutton(quitspot.first, 1, quitspot.last, 1, "ESC - QUIT", config.windforecolor,
               config.buttoncolor);
    makebutton(aboutspot.first, 1, aboutspot.last, 1, "F10 - ABOUT", config.windforecolor,
               config.buttoncolor);
}

void boss() {
    const HotKeysHeldOff heldoff;
    mouseoff();
    OVERLAYSCOPE overlay(OVERLAY::boss);
    signed char c = config.forecolor;
    config.forecolor = 7;
    color_(lightgray, black, black);
    clrscr_();
    _setcursortype(_NORMALCURSOR);
    print(1, 1, "C:\\>");
    clear_keyboard();
    waitforchordrelease();
    waitforbossleavekey();
    config.forecolor = c;
    _setcursortype(_NOCURSOR);
    overlay.close();
    mouseon();
}
