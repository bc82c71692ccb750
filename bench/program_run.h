// One run of the whole program inside this process, as a fresh process
// would start it: game globals and the machine at power-on, the exit turned
// into an exception, the working folder holding its EUCHRE.CFG.
#pragma once

#include <string>
#include <vector>

// Puts the machine, the devices and the game globals back to power-on.
void power_on();
// Runs euchremain with the arguments and without the options file of whoever
// runs the figures; true when it ended through the exit with status 0, as a
// finished game does.
bool run_program(std::vector<std::string> arguments);
