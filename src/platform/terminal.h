// The real terminal through ncursesw: shows the console, takes in keys and
// mouse reports.
#pragma once

#include <string>

// Standard input and output are a terminal that curses can use; otherwise a
// one-line reason.
bool terminal_usable(std::string& reason);
// Starts curses and installs the terminal machine back end.
bool terminal_start();
void terminal_stop();
