/*
 * Brings up the terminal before the sound device, so a start that fails on the terminal never
 * opens the sound device; with a machine running it touches neither.
 */
#include "platform/platform.h"

#include "platform/machine.h"
#include "platform/speaker.h"
#include "platform/terminal.h"

bool platform_start(std::string& reason) {
    if (machine_running()) {
        return true;
    }
    if (!terminal_usable(reason) || !terminal_start()) {
        if (reason.empty()) {
            reason = "the terminal cannot be used";
        }
        return false;
    }
    speaker_start_device();
    return true;
}

void platform_leave_terminal() {
    terminal_stop();
}

void platform_stop() {
    platform_leave_terminal();
    speaker_stop();
}
