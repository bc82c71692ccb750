#include "platform/terminal_layout.h"

#include <algorithm>

#include "platform/console.h"

ConsolePlacement place_console(int height, int width) {
    if (height < screen_rows || width < screen_columns) {
        return {false, 0, 0};
    }
    return {true, (height - screen_rows) / 2, (width - screen_columns) / 2};
}

bool console_cell_at(const ConsolePlacement& placement, int terminal_column, int terminal_row,
                     int& column, int& row) {
    if (!placement.fits) {
        return false;
    }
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
        "Euchre needs a terminal of at least 80 x 25.",
        "This one is " + size + ": please make it larger.",
    };
    notice.resize(std::min<std::size_t>(notice.size(), std::max(height, 0)));
    for (std::string& line : notice) {
        line.resize(std::min<std::size_t>(line.size(), std::max(width, 0)));
    }
    return notice;
}
