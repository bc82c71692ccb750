// The one way out of the process: the platform stopped (terminal restored,
// speaker silenced), then the process ends. Tests replace the final step.
#pragma once

// Stops the platform, gives the report its turn, then ends the process with status.
[[noreturn]] void machine_exit(int status);

// The handler must not return (tests throw from it).
using exit_handler = void (*)(int status);
void machine_set_exit_handler(exit_handler handler);

// Runs once the terminal is restored, before the process ends: the place
// for a last line on standard error. Several parts of the game may each have
// a line to give, so every report registered runs, in the order registered;
// registering one again changes nothing.
void machine_after_restore(void (*report)());
