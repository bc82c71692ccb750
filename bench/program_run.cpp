#include "program_run.h"

#include "platform/console.h"
#include "platform/exit.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/signals.h"
#include "rules/eumain.h"
#include "support/game_state.h"

namespace {

struct ProgramExit {
    int status;
};

[[noreturn]] void throw_program_exit(int status) {
    throw ProgramExit{status};
}

} // namespace

void power_on() {
    termination_signalled = 0;
    resize_signalled = 0;
    machine_reset();
    keyboard_reset();
    mouse_reset();
    console_reset();
    random_reset();
    reset_game_state();
    machine_set_exit_handler(throw_program_exit);
}

bool run_program(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    try {
        euchremain(static_cast<int>(arguments.size()), argv.data());
    } catch (const ProgramExit& exit) {
        return exit.status == 0;
    }
    return false;
}
