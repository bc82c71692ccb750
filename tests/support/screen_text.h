// Reading the screen back as text, for the tests and the players that
// answer the program's questions.
#pragma once

#include <string>

// The characters of length cells from (x, y) along the row, for comparing
// with text.
std::string console_text(int x, int y, int length);
