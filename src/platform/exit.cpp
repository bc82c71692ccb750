#include "platform/exit.h"

#include <cstdlib>

#include "platform/headless.h"
#include "platform/machine.h"
#include "platform/speaker.h"
#include "platform/terminal.h"

namespace {

exit_handler handler = nullptr;
void (*afterrestore)() = nullptr;

} // namespace

void machine_leave_terminal() {
    if (machine_running() && !headless_running()) {
        terminal_stop();
    }
}

void machine_exit(int status) {
    machine_leave_terminal();
    speaker_stop();
    if (afterrestore) {
        afterrestore();
    }
    if (handler) {
        handler(status);
    }
    std::exit(status);
}

void machine_set_exit_handler(exit_handler new_handler) {
    handler = new_handler;
}

void machine_after_restore(void (*report)()) {
    afterrestore = report;
}
