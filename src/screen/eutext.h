// Formatted text at a cell, always in the print colour config.forecolor.
#pragma once

#include <string_view>

void print(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// What print does once its text is formatted, for callers whose text is
// ready and measured (the rows of a box).
void printtext(int x, int y, std::string_view text);
