/*
 * Places the fixed-size console in a terminal, and maps mouse cells back by undoing the same
 * offsets. When the console does not fit, the mapping refuses every cell and the notice text is
 * cut to the space there is.
 */
#include "platform/terminal_layout.h"

#include <algorithm>

#include "platform/console.h"

// One row short, the top line (speed bar and the quit and about spots, all
// of which have keys) is the one left out: the table itself stays whole.
ConsolePlacement place_console(int height, int width) {
    if (height < screen_rows - 1 || width < screen_columns) {
        return {false, 0, 0};
    }
    if (height == screen_rows - 1) {
        // Top -1 puts console row 2 on terminal row 0.
        return {true, -1, (width - screen_columns) / 2};
    }
    // In 30 rows by 100 columns, top is 2 and left is 10.
    return {true, (height - screen_rows) / 2, (width - screen_columns) / 2};
}

bool console_cell_at(const ConsolePlacement& placement, int terminal_column, int terminal_row,
                     int& column, int& row) {
    if (!placement.fits) {
        return false;
    }
    // Subtracting a 0-based offset keeps the result 1-based: with left 10, terminal column 11 is
    // console column 1.
    const int x = terminal_column - placement.left;
    const int y = terminal_row - placement.top;
    if (x < 1 || x > screen_columns || y < 1 || y > screen_rows) {
        return false;
    }
    column = x;
    row = y;
    return true;
}

std::vector<std::string> small_terminal_notice(int height, int width) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    std::vector<std::string> notice = {
        "Euchre needs a terminal of at least 80 x 24.",
        "This one is " + size + ": please make it larger.",
        "Drag a corner of the window, maximise it, or make the font",
        "smaller (Ctrl+minus in many terminals).",
        "The game is paused until then; Esc quits.",
    };
    // A negative size would turn into a huge unsigned one, hence the floor at 0.
    notice.resize(std::min<std::size_t>(notice.size(), std::max(height, 0)));
    for (std::string& line : notice) {
        line.resize(std::min<std::size_t>(line.size(), std::max(width, 0)));
    }
    return notice;
}
