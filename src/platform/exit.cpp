#include "platform/exit.h"

#include <cstdlib>

#include "platform/platform.h"

namespace {

exit_handler handler = nullptr;
void (*afterrestore)() = nullptr;

} // namespace

void machine_exit(int status) {
    platform_stop();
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
