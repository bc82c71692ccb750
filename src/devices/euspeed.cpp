// The game speed: the bar on the top line, its two steps, and the pause that
// every paced moment of the game goes through.
#include "devices/euspeed.h"

#include <cstdint>

#include "cards/euchre.h"
#include "platform/machine.h"
#include "screen/eumlib.h"
#include "screen/eutext.h"

namespace {

constexpr signed char slowest = 1;
constexpr signed char fastest = 10;

} // namespace

// Drawn from the timer hook at any point of the game, so the colours in
// force before the call are put back.
void displayspeedbar() {
    int f_c = getforecolor();
    int b_c = getbackcolor();
    int br_c = getborcolor();
    signed char conf_c = config.forecolor;
    color_(0, 4, -1);
    print(14, 1, "%c", '-');
    print(25, 1, "%c", '+');
    const char* spd = "  SPEED   ";
    color_(0, 2, -1);
    print(15, 1, "%s", spd);
    color_(-1, 0, -1);
    config.forecolor = 2;
    print(14 + config.speed, 1, "%c", spd[config.speed - 1]);
    config.forecolor = conf_c;
    color_(f_c, b_c, br_c);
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
    int steps = fastest - config.speed;
    int milliseconds = static_cast<std::int16_t>(steps * dur);
    if (milliseconds > 0) {
        delay(static_cast<unsigned>(milliseconds));
    }
}
