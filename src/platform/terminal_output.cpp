#include <array>
#include <curses.h>
#include <cwchar>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/signals.h"
#include "platform/terminal_backend.h"

namespace {

struct Output {
    bool utf8 = false;
    ColorMode mode = ColorMode::none;
    std::array<wchar_t, 256> glyphs{};
    bool redraw = true;
    unsigned long generation = 0;
    int cursor_visibility = 0;
    ConsolePlacement placement{};
};

Output output;

// Gives every colour pair of the mode its curses colours.
void define_pairs() {
    for (int pair = 1; pair <= pair_count(output.mode); ++pair) {
        const PairColors colors = pair_colors(static_cast<short>(pair), output.mode);
        init_pair(static_cast<short>(pair), static_cast<short>(curses_color(colors.foreground)),
                  static_cast<short>(curses_color(colors.background)));
    }
}

// A glyph the terminal would draw wider than one cell would shift the rest
// of the row, so such a glyph gives way to its plain stand-in.
void prepare_glyphs() {
    for (int byte = 0; byte < 256; ++byte) {
        const auto glyph = static_cast<wchar_t>(cp437_to_unicode(static_cast<unsigned char>(byte)));
        const Cp437Fallback fallback = cp437_fallback(static_cast<unsigned char>(byte));
        const bool narrow = wcwidth(glyph) == 1 || fallback.line_drawing;
        output.glyphs[byte] = narrow ? glyph : static_cast<wchar_t>(fallback.character);
    }
}

attr_t attributes_of(const CellStyle& style) {
    attr_t attributes = A_NORMAL;
    if (style.bold) {
        attributes |= A_BOLD;
    }
    if (style.blink) {
        attributes |= A_BLINK;
    }
    if (style.reverse) {
        attributes |= A_REVERSE;
    }
    if (style.underline) {
        attributes |= A_UNDERLINE;
    }
    return attributes;
}

// Draws a console cell at terminal row y, column x, as a glyph or its plain stand-in.
void draw_cell(int y, int x, ConsoleCell cell) {
    const CellStyle style = cell_style(cell.attribute, output.mode);
    const attr_t attributes = attributes_of(style);
    if (output.utf8) {
        const wchar_t text[2] = {output.glyphs[cell.character], L'\0'};
        cchar_t drawn;
        setcchar(&drawn, text, attributes, style.pair, nullptr);
        mvadd_wch(y, x, &drawn);
        return;
    }
    const Cp437Fallback fallback = cp437_fallback(cell.character);
    const chtype glyph = fallback.line_drawing ? NCURSES_ACS(fallback.character)
                                               : static_cast<unsigned char>(fallback.character);
    mvaddch(y, x, glyph | attributes | COLOR_PAIR(style.pair));
}

// The surround stands for the PC's border; drawn as a background, it has
// the eight colours a cell background has.
void paint_surround() {
    const int border = console_border_color() & 7;
    const unsigned char attribute = static_cast<unsigned char>(border << 4 | border);
    const CellStyle style = cell_style(attribute, output.mode);
    const bool coloured = output.mode == ColorMode::eight || output.mode == ColorMode::sixteen;
    bkgdset(' ' | (coloured ? COLOR_PAIR(style.pair) : A_NORMAL));
    erase();
}

// The surround, then every console cell that the terminal shows, in its place.
void draw_console() {
    paint_surround();
    for (int row = 1; row <= screen_rows; ++row) {
        if (output.placement.top + row - 1 < 0) {
            continue;
        }
        for (int column = 1; column <= screen_columns; ++column) {
            draw_cell(output.placement.top + row - 1, output.placement.left + column - 1,
                      console_cell(column, row));
        }
    }
}

// The too-small notice alone on a blank terminal.
void draw_notice() {
    bkgdset(' ' | A_NORMAL);
    erase();
    int y = 0;
    for (const std::string& line : small_terminal_notice(LINES, COLS)) {
        mvaddstr(y++, 0, line.c_str());
    }
}

// Sets the cursor's visibility, writing only a change.
void show_cursor(int visibility) {
    if (visibility != output.cursor_visibility) {
        curs_set(visibility);
        output.cursor_visibility = visibility;
    }
}

// Shows the cursor in its cell; hidden when the console or the cursor's row is not shown.
// Shape 1 is the solid block (very visible), 2 the normal underline.
void place_cursor() {
    const int shape = console_cursor_shape();
    const bool row_shown = output.placement.top + wherey() - 1 >= 0;
    if (!output.placement.fits || shape == _NOCURSOR || !row_shown) {
        show_cursor(0);
        return;
    }
    show_cursor(shape == _SOLIDCURSOR ? 2 : 1);
    move(output.placement.top + wherey() - 1, output.placement.left + wherex() - 1);
}

// Takes the window's new size and has the next present draw everything again.
void follow_resize() {
    struct winsize size {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resizeterm(size.ws_row, size.ws_col);
    }
    clearok(curscr, TRUE);
    output.redraw = true;
}

} // namespace

void terminal_output_start(bool utf8, ColorMode mode) {
    output = Output{};
    output.utf8 = utf8;
    output.mode = mode;
    define_pairs();
    prepare_glyphs();
}

void terminal_present() {
    if (signals_take_continue()) {
        terminal_resume();
        follow_resize();
    }
    if (signals_take_resize()) {
        follow_resize();
    }
    const unsigned long generation = console_generation();
    if (!output.redraw && generation == output.generation) {
        return;
    }
    output.redraw = false;
    output.generation = generation;
    output.placement = place_console(LINES, COLS);
    if (output.placement.fits) {
        draw_console();
    } else {
        draw_notice();
    }
    place_cursor();
    refresh();
}

ConsolePlacement terminal_placement() {
    return output.placement;
}

bool terminal_screen_hidden() {
    return !output.placement.fits;
}
