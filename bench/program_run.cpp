/*
 * Resets the machine for a run inside this process and turns the program's exit into a plain true
 * or false.
 */
#include "program_run.h"

#include <utility>

#include "platform/exit.h"
#include "platform/machine.h"
#include "support/power_on.h"
#include "support/program_run.h"

void power_on() {
    power_on_machine();
    machine_set_exit_handler(throwmachineexit);
}

bool run_program(std::vector<std::string> arguments) {
    // Goes in behind the program name, so arguments must not be empty.
    arguments.insert(arguments.begin() + 1, "--no-options");
    RUNRESULT run = runeuchre(std::move(arguments));
    return run.exited && run.status == 0;
}
