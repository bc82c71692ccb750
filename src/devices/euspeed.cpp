// The game speed: the bar on the top line, its two steps, and the pause that
// every paced moment of the game goes through.
#include "devices/euspeed.h"

#include <cstdint>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "platform/machine.h"
#include "screen/eumlib.h"
#include "screen/eutext.h"

namespace {

constexpr signed char slowest = 1;
constexpr signed char fastest = 10;

pacehook pacing = nullptr;
bool leftout = false;

} // namespace

// Drawn from the timer hook at any point of the game, so the colours in
// force before the call are put back.
void displayspeedbar() {
    int forecolor = getforecolor();
    int backcolor = getbackcolor();
    int bordercolor = getborcolor();
    signed char configforecolor = config.forecolor;
    color_(black, red, -1);
    print(slowerspot.first, 1, "%c", '-');
    print(fasterspot.first, 1, "%c", '+');
    const char* bar = "  SPEED   ";
    color_(black, green, -1);
    print(slowerspot.first + 1, 1, "%s", bar);
    color_(-1, black, -1);
    config.forecolor = green;
    print(slowerspot.first + config.speed, 1, "%c", bar[config.speed - 1]);
    config.forecolor = configforecolor;
    color_(forecolor, backcolor, bordercolor);
}

void increasespeed() {
    config.speed++;
    if (config.speed > fastest) {
        config.speed = fastest;
    }
    displayspeedbar();
}

void decreasespeed() {
    config.speed--;
    if (config.speed < slowest) {
        config.speed = slowest;
    }
    displayspeedbar();
}

// Only the low 16 bits of the product count, as a signed value; a product
// that wraps negative makes no pause.
void wait(unsigned dur) {
    if (leftout || (pacing != nullptr && pacing())) {
        return;
    }
    int steps = fastest - config.speed;
    int milliseconds = static_cast<std::int16_t>(steps * dur);
    if (milliseconds > 0) {
        delay(static_cast<unsigned>(milliseconds));
    }
}

void setpacehook(pacehook hook) {
    pacing = hook;
}

void leaveoutpauses(bool on) {
    leftout = on;
}

bool pausesleftout() {
    return leftout;
}
