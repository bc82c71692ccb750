#include "platform/console.h"

namespace {

constexpr unsigned char power_on_attribute = 0x07;

struct Console {
    ConsoleCell cells[screen_rows][screen_columns];
    int x;
    int y;
    unsigned char attribute;
    int cursor_shape;
    int border;
};

constexpr Console power_on_console() {
    Console powered{};
    for (auto& row : powered.cells) {
        for (auto& cell : row) {
            cell = {' ', power_on_attribute};
        }
    }
    powered.x = 1;
    powered.y = 1;
    powered.attribute = power_on_attribute;
    powered.cursor_shape = _NORMALCURSOR;
    powered.border = 0;
    return powered;
}

constinit Console console = power_on_console();
// Kept apart from the console so that a reset still counts as a change: the
// terminal compares generations and must redraw after one.
unsigned long generation = 0;

void changed() {
    ++generation;
}

bool on_screen(int x, int y) {
    return x >= 1 && x <= screen_columns && y >= 1 && y <= screen_rows;
}

bool valid_rectangle(int left, int top, int right, int bottom) {
    return on_screen(left, top) && on_screen(right, bottom) && left <= right && top <= bottom;
}

ConsoleCell& cell_at(int x, int y) {
    return console.cells[y - 1][x - 1];
}

void fill_blanks() {
    for (auto& row : console.cells) {
        for (auto& cell : row) {
            cell = {' ', console.attribute};
        }
    }
}

void put_glyph(unsigned char character) {
    cell_at(console.x, console.y) = {character, console.attribute};
    // Output never scrolls: past the right edge the row starts over.
    console.x = console.x == screen_columns ? 1 : console.x + 1;
}

void put_byte(unsigned char byte) {
    switch (byte) {
    case 7:
        break;
    case 8:
        if (console.x > 1) {
            --console.x;
        }
        break;
    case 10:
        if (console.y < screen_rows) {
            ++console.y;
        }
        break;
    case 13:
        console.x = 1;
        break;
    default:
        put_glyph(byte);
        break;
    }
}

} // namespace

void textcolor(int color) {
    console.attribute = static_cast<unsigned char>((console.attribute & 0x70) | (color & 0x8F));
}

void textbackground(int color) {
    console.attribute =
        static_cast<unsigned char>((console.attribute & 0x8F) | ((color & 0x07) << 4));
}

void gotoxy(int x, int y) {
    if (!on_screen(x, y)) {
        return;
    }
    console.x = x;
    console.y = y;
    changed();
}

int wherex() {
    return console.x;
}

int wherey() {
    return console.y;
}

void cputs(const char* text) {
    for (const char* p = text; *p != '\0'; ++p) {
        put_byte(static_cast<unsigned char>(*p));
    }
    changed();
}

void clrscr() {
    fill_blanks();
    console.x = 1;
    console.y = 1;
    changed();
}

void _setcursortype(int shape) {
    if (shape < _NOCURSOR || shape > _NORMALCURSOR) {
        return;
    }
    console.cursor_shape = shape;
    changed();
}

int gettext(int left, int top, int right, int bottom, void* destination) {
    if (!valid_rectangle(left, top, right, bottom)) {
        return 0;
    }
    auto* out = static_cast<unsigned char*>(destination);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const ConsoleCell& cell = cell_at(x, y);
            *out++ = cell.character;
            *out++ = cell.attribute;
        }
    }
    return 1;
}

int puttext(int left, int top, int right, int bottom, const void* source) {
    if (!valid_rectangle(left, top, right, bottom)) {
        return 0;
    }
    const auto* in = static_cast<const unsigned char*>(source);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            cell_at(x, y) = {in[0], in[1]};
            in += 2;
        }
    }
    changed();
    return 1;
}

void setbordercolor(int color) {
    console.border = color & 0x0F;
    changed();
}

ConsoleCell console_cell(int x, int y) {
    if (!on_screen(x, y)) {
        return {0, 0};
    }
    return cell_at(x, y);
}

int console_attribute() {
    return console.attribute;
}

int console_cursor_shape() {
    return console.cursor_shape;
}

int console_border_color() {
    return console.border;
}

unsigned long console_generation() {
    return generation;
}

void console_reset() {
    console = power_on_console();
    changed();
}
