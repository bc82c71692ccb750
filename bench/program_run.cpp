#include "program_run.h"

#include "platform/exit.h"
#include "platform/machine.h"
#include "rules/eumain.h"
#include "support/power_on.h"

namespace {

struct ProgramExit {
    int status;
};

[[noreturn]] void throw_program_exit(int status) {
    throw ProgramExit{status};
}

} // namespace

void power_on() {
    power_on_machine();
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
