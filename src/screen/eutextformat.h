// The few formats the game prints, done without the C library's general
// formatter, which costs far more than the copying these need.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string_view>

// True when every conversion in format is %s, %c, %d or %% (no flags,
// width or precision), the ones formattext handles itself.
bool isplainformat(const char* format);

// The text of format and its arguments cut to size - 1 bytes, as vsnprintf
// would write it into output. A lone "%s" whose argument is short enough
// gives the argument itself, uncopied; other formats that are not plain go
// to vsnprintf. The view spans all that was written (a %c of 0 puts a NUL
// inside it).
std::string_view formattext(char* output, std::size_t size, const char* format, va_list arguments);
