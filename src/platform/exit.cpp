/*
 * Holds one replaceable final step and a list of distinct reports, which machine_exit() uses only
 * after platform_stop() has returned.
 */
#include "platform/exit.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/platform.h"

namespace {

exit_handler handler = nullptr;
std::vector<void (*)()> afterrestore;

} // namespace

void machine_exit(int status) {
    platform_stop();
    for (void (*report)() : afterrestore) {
        report();
    }
    // Should the handler return after all, std::exit() below still ends the process.
    if (handler) {
        handler(status);
    }
    std::exit(status);
}

void machine_set_exit_handler(exit_handler new_handler) {
    handler = new_handler;
}

void machine_after_restore(void (*report)()) {
    if (std::find(afterrestore.begin(), afterrestore.end(), report) == afterrestore.end()) {
        afterrestore.push_back(report);
    }
}
