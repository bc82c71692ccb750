// Wrappers over the text console: each raises inbios while it works, and the
// ones that write the screen hide the mouse pointer meanwhile. color_ also
// remembers the colours it set.
#pragma once

#include <cstddef>

extern signed char f_color;
extern signed char b_color;
extern signed char bd_color;

void gotoxy_(int x, int y);
void clrscr_();
void cputs_(const char* text);
void cputs_(const char* text, std::size_t length); // text already measured
// Sets the text, background and border colours; -1 leaves one as it is.
void color_(int fcolor, int bcolor, int borcolor);
signed char getforecolor();
signed char getbackcolor();
signed char getborcolor();
signed char wherex_();
signed char wherey_();
// Copies the cells of a rectangle, corners included, into dest.
int gettext_(int l, int t, int r, int b, void* dest);
// Writes cells saved by gettext_ back onto a rectangle.
int puttext_(int l, int t, int r, int b, const void* src);
