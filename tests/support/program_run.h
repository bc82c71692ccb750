// Runs of the whole program inside the test process: the exit throws instead
// of ending the process, and the run's end is caught in one place.
#pragma once

#include <string>
#include <vector>

// What the exit throws once machine_set_exit_handler(throwmachineexit) is in.
struct MachineExit {
    int status;
};
[[noreturn]] void throwmachineexit(int status);

struct RUNRESULT {
    bool exited; // through machine_exit, not by returning
    int status;
};
// euchremain with these arguments (the program's name first) on the machine
// already started, with throwmachineexit as the exit handler.
RUNRESULT runeuchre(std::vector<std::string> arguments);
