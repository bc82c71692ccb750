#include "support/headless_fixture.h"

#include "platform/console.h"
#include "platform/exit.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/signals.h"
#include "platform/speaker.h"

namespace {

[[noreturn]] void throw_machine_exit(int status) {
    throw MachineExit{status};
}

} // namespace

void HeadlessTest::SetUp() {
    termination_signalled = 0;
    machine_reset();
    keyboard_reset();
    mouse_reset();
    console_reset();
    random_reset();
    headless_start(headless_options);
    speaker_clear_recording();
    machine_set_exit_handler(throw_machine_exit);
}

void HeadlessTest::TearDown() {
    headless_stop();
    termination_signalled = 0;
    machine_set_exit_handler(nullptr);
}

std::string console_text(int x, int y, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += static_cast<char>(console_cell(x + i, y).character);
    }
    return text;
}
