/*
 * Calls euchremain in-process and turns a return or a thrown MachineExit into one RUNRESULT.
 */
#include "support/program_run.h"

#include "rules/eumain.h"

void throwmachineexit(int status) {
    throw MachineExit{status};
}

RUNRESULT runeuchre(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    // The closing null is not counted in the argument count, as for main.
    argv.push_back(nullptr);
    try {
        return {false, euchremain(static_cast<int>(arguments.size()), argv.data())};
    } catch (const MachineExit& exit) {
        return {true, exit.status};
    }
}
