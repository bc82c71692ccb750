// The text console: an 80 x 25 array of cells (code page 437 character and
// attribute byte), a cursor, a cursor shape, a current attribute and a border
// colour. This array is the screen's truth; the terminal only shows it and
// tests read it directly. Coordinates are 1-based, column first.
#pragma once

#include <cstddef>

constexpr int screen_columns = 80;
constexpr int screen_rows = 25;

constexpr int _NOCURSOR = 0;
constexpr int _SOLIDCURSOR = 1;
constexpr int _NORMALCURSOR = 2;

// The console operations, with the shapes DOS programs know.
void textcolor(int color);      // bits 0-3 and 7 of color become foreground and blink
void textbackground(int color); // bits 0-2 of color become the background
void gotoxy(int x, int y);      // ignored when off the screen
int wherex();
int wherey();
void cputs(const char* text); // bytes 7, 8, 10, 13 act; a row wraps onto itself, never scrolls
void clrscr();                // blanks in the current attribute, cursor to (1, 1)
void _setcursortype(int shape);
// Copies a rectangle of cells out, two bytes each; 0 when it is not on the screen.
int gettext(int left, int top, int right, int bottom, void* destination);
// Writes a rectangle of cells as gettext gives them; 0 when it is not on the screen.
int puttext(int left, int top, int right, int bottom, const void* source);
void setbordercolor(int color); // the video BIOS border call
// cputs for text already measured: at most length bytes, still ending at a NUL.
void cputs_counted(const char* text, std::size_t length);

// Inspection, for the terminal output and for tests.
struct ConsoleCell {
    unsigned char character;
    unsigned char attribute;
};
ConsoleCell console_cell(int x, int y);
int console_attribute();
int console_cursor_shape();
int console_border_color();
// Grows on every change of cells, cursor, cursor shape or border.
unsigned long console_generation();
// Back to the power-on state: blank light grey on black, cursor at (1, 1).
void console_reset();
// Called as every cputs begins, for tests of what holds around the write;
// nullptr for none.
void console_on_text_write(void (*observer)());
