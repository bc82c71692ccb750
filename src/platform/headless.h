// The machine with no terminal: the console array only, the virtual clock, the
// recording speaker, and input from a script or a monkey.
#pragma once

#include <cstdint>
#include <functional>

struct HeadlessOptions {
    bool mouse = true;
};
// Starts the machine on the virtual clock at 0, with the recording speaker.
void headless_start(const HeadlessOptions& options = {});
// Called every time the program waits, before virtual time moves on; a script
// or a monkey types keys and reports mouse buttons from here.
void headless_on_wait(std::function<void()> hook);
// Input that reaches the machine at a time of the virtual clock (since the
// start), as a key typed between two ticks would: the wait that spans it
// ends there, runs the feed (which types keys or reports the mouse) and
// reports input. Feeds due at the same time run in the order given.
void headless_input_at(std::int64_t clock_ns, std::function<void()> feed);
// Stops the machine and forgets the hook and the input still to come.
void headless_stop();
// True between headless_start and headless_stop.
bool headless_running();
