// The machine with no terminal: the console array only, the virtual clock, the
// recording speaker, and input from a script or a monkey.
#pragma once

#include <functional>

struct HeadlessOptions {
    bool mouse = true;
};
void headless_start(const HeadlessOptions& options = {});
// Called every time the program waits, before virtual time moves on; a script
// or a monkey types keys and reports mouse buttons from here.
void headless_on_wait(std::function<void()> hook);
void headless_stop();
// True between headless_start and headless_stop.
bool headless_running();
