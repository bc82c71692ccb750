/*
 * Resets the platform devices and the game globals, then starts the headless back end with the
 * given options. The recording is cleared last, so start-up leaves no sound in it.
 */
#include "support/power_on.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/signals.h"
#include "platform/speaker.h"
#include "support/game_state.h"

void power_on_machine() {
    termination_signalled = 0;
    resize_signalled = 0;
    continue_signalled = 0;
    machine_reset();
    keyboard_reset();
    mouse_reset();
    console_reset();
    random_reset();
    reset_game_state();
}

void power_on_headless(const HeadlessOptions& options) {
    power_on_machine();
    headless_start(options);
    speaker_clear_recording();
}
