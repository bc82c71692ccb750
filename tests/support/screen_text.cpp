/*
 * Gathers one character per console cell, left to right, trimming no blanks.
 */
#include "support/screen_text.h"

#include "platform/console.h"

std::string console_text(int x, int y, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += static_cast<char>(console_cell(x + i, y).character);
    }
    return text;
}
