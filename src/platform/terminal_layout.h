// Where the 80 x 25 console stands in a terminal of any size. Pure, so that it
// can be tested without a terminal.
#pragma once

#include <string>
#include <vector>

struct ConsolePlacement {
    bool fits; // false: the terminal is too small and shows the notice
    int top;   // 0-based terminal row of console row 1 (-1: row 1 is left out)
    int left;  // 0-based terminal column of console column 1
};
// Centres the console in a terminal of the given size, or finds it too small.
ConsolePlacement place_console(int height, int width);

// A terminal cell (1-based, as mouse reports give it) to a console cell;
// false when it lies outside the console or the console is not shown.
bool console_cell_at(const ConsolePlacement& placement, int terminal_column, int terminal_row,
                     int& column, int& row);

// The lines shown instead of the game in a terminal that is too small, each
// cut to the width and no more lines than fit.
std::vector<std::string> small_terminal_notice(int height, int width);
