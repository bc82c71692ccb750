// Boxes (single, double or blank) and one-row buttons.
#pragma once

// Draws a box of the type in the colours, its inside blanked.
void makebox(int x1, int y1, int x2, int y2, int forecolor, int backcolor, signed char type);
// Draws a bar of blanks on row y1 with the text centred over it; y2 is unused.
void makebutton(int x1, int y1, int x2, int y2, const char* text, int fcolor, int bcolor);
