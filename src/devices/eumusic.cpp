/*
 * Turns an effect number into a fixed run of speaker tones. Each tone is held by a delay, so the
 * caller stands still until the whole effect has sounded. With sound_ok at 0, or for a number the
 * switch does not list, the call returns at once and silently.
 */
#include "devices/eumusic.h"

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "platform/machine.h"
#include "platform/speaker.h"

namespace {
void tone(unsigned frequency, unsigned milliseconds) {
    sound(frequency);
    delay(milliseconds);
    nosound();
}

void silence(unsigned milliseconds) {
    delay(milliseconds);
}

void pointscored() {
    tone(700, 75);
    silence(20);
    tone(900, 50);
    silence(20);
    tone(1000, 100);
}

void mustfollowsuit() {
    tone(500, 100);
    tone(100, 200);
}

void euchred() {
    // Ten tones fall in steps of 50, from 1000 at n = 0 to 550 at n = 9.
    for (unsigned n = 0; n < 10; n++)
        tone(1000 - 50 * n, 50);
}

void alltricks() {
    for (unsigned f = 300; f <= 500; f += 50)
        tone(f, 70);
    // The fall starts again at 500, so the top tone sounds twice: five tones up and five down, 700
    // ms in all.
    for (unsigned f = 500; f >= 300; f -= 50)
        tone(f, 70);
}

void unbeatablehand() {
    tone(2000, 400);
}
} // namespace

void soundeffect(signed char type) {
    if (sound_ok == 0)
        return;
    switch (type) {
    case effect_point:
        pointscored();
        break;
    case effect_mustfollow:
        mustfollowsuit();
        break;
    case effect_euchred:
        euchred();
        break;
    case effect_alltricks:
        alltricks();
        break;
    case effect_laydown:
        unbeatablehand();
        break;
    default:
        break;
    }
}
