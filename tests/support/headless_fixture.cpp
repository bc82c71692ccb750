/*
 * Starts a headless machine before each test; afterwards stops it, resets the game and removes the
 * throwing exit handler.
 */
#include "support/headless_fixture.h"

#include "platform/exit.h"
#include "platform/signals.h"
#include "support/game_state.h"
#include "support/power_on.h"

void HeadlessTest::SetUp() {
    power_on_headless(headless_options);
    machine_set_exit_handler(throwmachineexit);
}

void HeadlessTest::TearDown() {
    headless_stop();
    termination_signalled = 0;
    reset_game_state();
    machine_set_exit_handler(nullptr);
}
