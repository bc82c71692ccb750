// The back end under the machine and the clock it keeps: what the keyboard,
// the speaker and the machine's ticks all read, so it sits below them.
#pragma once

#include <cstdint>

// How the machine meets the world. The terminal and the headless machine
// each provide one; machine_start() installs it.
struct MachineBackend {
    std::int64_t (*now_ns)();
    // Sleep until deadline_ns or until input arrives, then take the input in;
    // true when input (a key, a mouse report) arrived during the wait.
    bool (*wait_until)(std::int64_t deadline_ns);
    // Take in whatever input has already arrived, without sleeping.
    void (*poll_input)();
    // Show the console if it changed.
    void (*present)();
    // True while the console cannot be shown (a terminal too small for it).
    // The game is then held: the main flow does not go on, the clock stands
    // still and only the quit and boss keys reach the timer hook.
    bool (*screen_hidden)() = nullptr;
};

// Installs the back end; the clock reads 0 from here.
void clock_start(const MachineBackend& backend);
// The back end installed, or an empty one before the start.
const MachineBackend& clock_backend();
bool machine_running();
// The back end's time less the time held behind a hidden screen.
std::int64_t clock_now_ns();
// The start time, as clock_now_ns() read it.
std::int64_t clock_start_ns();
// The time held behind a hidden screen so far.
std::int64_t clock_held_ns();
// Leaves the given time out of the clock from now on.
void clock_hold(std::int64_t ns);
// Monotonic time in nanoseconds since the machine started (real or virtual).
std::int64_t machine_clock_ns();
// Takes in input that has already arrived (console status calls use it).
void machine_poll_input();
// Back to no back end.
void clock_reset();
