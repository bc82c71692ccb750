#include "screen/eutextformat.h"

#include <cstdio>
#include <cstring>

namespace {

// Collects output up to the last byte before the end, dropping the rest as
// vsnprintf does once its buffer is full.
class Writer {
  public:
    Writer(char* output, std::size_t size) : first(output), next(output), last(output + size - 1) {}

    void put(char c) {
        if (next < last) {
            *next++ = c;
        }
    }

    // Copies text up to the room left; a null pointer prints as (null).
    void put(const char* text) {
        if (text == nullptr) {
            text = "(null)";
        }
        const auto room = static_cast<std::size_t>(last - next);
        const void* end = std::memchr(text, '\0', room);
        const std::size_t length =
            end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : room;
        std::memcpy(next, text, length);
        next += length;
    }

    void putnumber(int value) {
        // Through unsigned so that the most negative int has a magnitude.
        unsigned magnitude = static_cast<unsigned>(value);
        if (value < 0) {
            put('-');
            magnitude = 0u - magnitude;
        }
        char digits[10];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        while (count > 0) {
            put(digits[--count]);
        }
    }

    // Ends the text and gives its length.
    std::size_t end() {
        *next = '\0';
        return static_cast<std::size_t>(next - first);
    }

  private:
    char* first;
    char* next;
    char* last;
};

bool isplainconversion(char c) {
    return c == 's' || c == 'c' || c == 'd' || c == '%';
}

// Whether the format is "%s" and nothing else.
bool islonestring(const char* format) {
    return format[0] == '%' && format[1] == 's' && format[2] == '\0';
}

// The length of text when it ends within size bytes, else size.
std::size_t lengthwithin(const char* text, std::size_t size) {
    const void* end = std::memchr(text, '\0', size);
    return end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : size;
}

// Writes what vsnprintf would for a plain format: at most size - 1 bytes,
// then the end byte; gives the length written.
std::size_t writeplain(char* output, std::size_t size, const char* format, va_list arguments) {
    Writer writer(output, size);
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            writer.put(*p);
            continue;
        }
        switch (*++p) {
        case 's':
            writer.put(va_arg(arguments, const char*));
            break;
        case 'c':
            writer.put(static_cast<char>(va_arg(arguments, int)));
            break;
        case 'd':
            writer.putnumber(va_arg(arguments, int));
            break;
        default:
            writer.put('%');
            break;
        }
    }
    return writer.end();
}

} // namespace

bool isplainformat(const char* format) {
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p == '%' && !isplainconversion(*++p)) {
            return false;
        }
    }
    return true;
}

std::string_view formattext(char* output, std::size_t size, const char* format, va_list arguments) {
    if (islonestring(format)) {
        const char* text = va_arg(arguments, const char*);
        if (text != nullptr) {
            const std::size_t length = lengthwithin(text, size);
            if (length < size) {
                return {text, length};
            }
        }
        Writer writer(output, size);
        writer.put(text);
        return {output, writer.end()};
    }
    if (isplainformat(format)) {
        return {output, writeplain(output, size, format, arguments)};
    }
    std::vsnprintf(output, size, format, arguments);
    return {output, std::strlen(output)};
}
