// Boxes (single, double or blank) and one-row buttons.
#pragma once

void makebox(int x1, int y1, int x2, int y2, int forecolor, int backcolor, signed char type);
void makebutton(int x1, int y1, int x2, int y2, const char* text, int fcolor, int bcolor);
