// The parts of the terminal back end, shared by its source files: the
// presenter (terminal_output.cpp) and the input reader (terminal_input.cpp),
// which terminal.cpp starts and installs as the machine's back end.
#pragma once

#include <cstdint>

#include "platform/terminal_colors.h"
#include "platform/terminal_layout.h"

// Curses must be running; the colour pairs are defined here.
void terminal_output_start(bool utf8, ColorMode mode);
// Draws the console if it changed or the window was resized.
void terminal_present();
// Where the console stands in the window as last drawn.
ConsolePlacement terminal_placement();
// The notice stands in for the console: the terminal is too small.
bool terminal_screen_hidden();

// After the process was stopped and continued: the program's terminal modes
// again (terminal.cpp).
void terminal_resume();

// Starts reading input afresh: no bytes half decoded, no buttons down.
void terminal_input_start();
// The monotonic clock, in nanoseconds.
std::int64_t terminal_now_ns();
// Sleeps until input comes, a signal wakes it or the deadline passes.
// True when a key or a mouse report arrived.
bool terminal_wait_until(std::int64_t deadline_ns);
// Takes in whatever input has arrived, without waiting.
void terminal_poll_input();
