// Formatted text at a cell, always in the print colour config.forecolor.
#pragma once

void print(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
