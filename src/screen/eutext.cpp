#include "screen/eutext.h"

#include <cstdarg>

#include "cards/euchre.h"
#include "screen/eumlib.h"
#include "screen/eutextformat.h"

void print(int x, int y, const char* format, ...) {
    // Longer output is cut at the buffer's end instead of overrunning.
    char output[255];
    va_list arguments;
    va_start(arguments, format);
    const std::string_view text = formattext(output, sizeof output, format, arguments);
    va_end(arguments);
    printtext(x, y, text);
}

void printtext(int x, int y, std::string_view text) {
    // Held for the whole call so that a hot function cannot change the
    // colour or the cursor between the three steps.
    ++inbios;
    color_(config.forecolor, -1, -1);
    gotoxy_(x, y);
    cputs_(text.data(), text.size());
    --inbios;
}
