#include "platform/console.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr unsigned char power_on_attribute = 0x07;

struct Console {
    ConsoleCell cells[screen_rows][screen_columns];
    int x;
    int y;
    unsigned char attribute;
    int cursor_shape;
    int border;
};

constexpr Console power_on_console() {
    Console powered{};
    for (auto& row : powered.cells) {
        for (auto& cell : row) {
            cell = {' ', power_on_attribute};
        }
    }
    powered.x = 1;
    powered.y = 1;
    powered.attribute = power_on_attribute;
    powered.cursor_shape = _NORMALCURSOR;
    powered.border = 0;
    return powered;
}

constinit Console console = power_on_console();
// Kept apart from the console so that a reset still counts as a change: the
// terminal compares generations and must redraw after one.
unsigned long generation = 0;

// Marks the console changed, for the terminal to draw again.
void changed() {
    ++generation;
}

bool on_screen(int x, int y) {
    return x >= 1 && x <= screen_columns && y >= 1 && y <= screen_rows;
}

// Both corners on the screen, the first above and left of the second.
bool valid_rectangle(int left, int top, int right, int bottom) {
    return on_screen(left, top) && on_screen(right, bottom) && left <= right && top <= bottom;
}

ConsoleCell& cell_at(int x, int y) {
    return console.cells[y - 1][x - 1];
}

void fill_blanks() {
    for (auto& row : console.cells) {
        for (auto& cell : row) {
            cell = {' ', console.attribute};
        }
    }
}

// The control bytes that move the cursor or ring instead of showing a glyph.
bool acts(unsigned char byte) {
    return byte == 7 || byte == 8 || byte == 10 || byte == 13;
}

// Where a run of glyphs stops: a NUL or a byte that acts.
bool ends_run(unsigned char byte) {
    return byte == 0 || acts(byte);
}

// Text is taken a word of glyph bytes at a time where the cells' layout
// allows: most of the game's text is runs of plain glyphs that fit on their
// row. Eight-byte words carry the long runs, four-byte ones the short.
constexpr bool words_fit_cells =
    std::endian::native == std::endian::little && sizeof(ConsoleCell) == 2;

template <typename Word> Word load_word(const char* text) {
    Word bytes;
    std::memcpy(&bytes, text, sizeof bytes);
    return bytes;
}

// Every byte that acts is below 14, and so is NUL (so are the card suits,
// which then go the slow way); the usual test for a byte below n in a word.
template <typename Word> bool word_may_act(Word bytes) {
    constexpr Word ones = static_cast<Word>(~Word{0} / 0xFF);
    return ((bytes - ones * 14) & ~bytes & ones * 0x80) != 0;
}

// Four glyph bytes spread into four cells of one attribute.
void put_word(ConsoleCell* cells, std::uint32_t bytes, unsigned char attribute) {
    std::uint64_t spread = bytes;
    spread = (spread | spread << 16) & 0x0000FFFF0000FFFFu;
    spread = (spread | spread << 8) & 0x00FF00FF00FF00FFu;
    spread |= (0x0001000100010001u * attribute) << 8;
    std::memcpy(cells, &spread, sizeof spread);
}

// Eight glyph bytes spread into eight cells: one interleave where the
// processor has it, else two of four.
void put_word(ConsoleCell* cells, std::uint64_t bytes, unsigned char attribute) {
#if defined(__SSE2__)
    const __m128i glyphs = _mm_cvtsi64_si128(static_cast<long long>(bytes));
    const __m128i attributes = _mm_set1_epi8(static_cast<char>(attribute));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cells), _mm_unpacklo_epi8(glyphs, attributes));
#else
    put_word(cells, static_cast<std::uint32_t>(bytes), attribute);
    put_word(cells + 4, static_cast<std::uint32_t>(bytes >> 32), attribute);
#endif
}

// A run of at least a word of glyphs that fits on the cursor's row goes in
// a word at a time, the last word overlapping the one before where the
// length is not a multiple of the word (it writes the same cells again).
// Returns false, having written nothing, for any other run.
template <typename Word> bool put_words(const char* text, std::size_t length) {
    constexpr std::size_t word = sizeof(Word);
    const auto room = static_cast<std::size_t>(screen_columns - console.x + 1);
    if (!words_fit_cells || length < word || length > room) {
        return false;
    }
    const std::size_t last = length - word;
    for (std::size_t n = 0; n < last; n += word) {
        if (word_may_act(load_word<Word>(text + n))) {
            return false;
        }
    }
    if (word_may_act(load_word<Word>(text + last))) {
        return false;
    }
    ConsoleCell* cells = &cell_at(console.x, console.y);
    for (std::size_t n = 0; n < last; n += word) {
        put_word(cells + n, load_word<Word>(text + n), console.attribute);
    }
    put_word(cells + last, load_word<Word>(text + last), console.attribute);
    console.x = length == room ? 1 : console.x + static_cast<int>(length);
    return true;
}

// Writes the run in the widest words it fills; false, writing nothing, when it cannot.
bool put_plain_run(const char* text, std::size_t length) {
    return length >= sizeof(std::uint64_t) ? put_words<std::uint64_t>(text, length)
                                           : put_words<std::uint32_t>(text, length);
}

// Glyphs one by one into the cursor's row, up to the end, the first byte
// that acts or a NUL. Output never scrolls: past the right edge the row
// starts over.
const char* put_glyph_run(const char* text, const char* end) {
    if (put_plain_run(text, static_cast<std::size_t>(end - text))) {
        return end;
    }
    ConsoleCell* row = console.cells[console.y - 1];
    const unsigned char attribute = console.attribute;
    int x = console.x;
    for (; text != end && !ends_run(static_cast<unsigned char>(*text)); ++text) {
        row[x - 1] = {static_cast<unsigned char>(*text), attribute};
        x = x == screen_columns ? 1 : x + 1;
    }
    console.x = x;
    return text;
}

// Bell, backspace, line feed and carriage return; the bell has no sound here.
void act_on(unsigned char byte) {
    switch (byte) {
    case 7:
        break;
    case 8:
        if (console.x > 1) {
            --console.x;
        }
        break;
    case 10:
        if (console.y < screen_rows) {
            ++console.y;
        }
        break;
    case 13:
        console.x = 1;
        break;
    default:
        break;
    }
}

void (*text_write_observer)() = nullptr;

} // namespace

void textcolor(int color) {
    console.attribute = static_cast<unsigned char>((console.attribute & 0x70) | (color & 0x8F));
}

void textbackground(int color) {
    console.attribute =
        static_cast<unsigned char>((console.attribute & 0x8F) | ((color & 0x07) << 4));
}

void gotoxy(int x, int y) {
    if (!on_screen(x, y)) {
        return;
    }
    console.x = x;
    console.y = y;
    changed();
}

int wherex() {
    return console.x;
}

int wherey() {
    return console.y;
}

void console_on_text_write(void (*observer)()) {
    text_write_observer = observer;
}

void cputs(const char* text) {
    cputs_counted(text, std::strlen(text));
}

void cputs_counted(const char* text, std::size_t length) {
    if (text_write_observer != nullptr) {
        text_write_observer();
    }
    const char* end = text + length;
    while (text != end) {
        text = put_glyph_run(text, end);
        if (text == end || *text == '\0') {
            break;
        }
        act_on(static_cast<unsigned char>(*text++));
    }
    changed();
}

void clrscr() {
    fill_blanks();
    console.x = 1;
    console.y = 1;
    changed();
}

void _setcursortype(int shape) {
    if (shape < _NOCURSOR || shape > _NORMALCURSOR) {
        return;
    }
    console.cursor_shape = shape;
    changed();
}

int gettext(int left, int top, int right, int bottom, void* destination) {
    if (!valid_rectangle(left, top, right, bottom)) {
        return 0;
    }
    auto* out = static_cast<unsigned char*>(destination);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const ConsoleCell& cell = cell_at(x, y);
            *out++ = cell.character;
            *out++ = cell.attribute;
        }
    }
    return 1;
}

int puttext(int left, int top, int right, int bottom, const void* source) {
    if (!valid_rectangle(left, top, right, bottom)) {
        return 0;
    }
    const auto* in = static_cast<const unsigned char*>(source);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            cell_at(x, y) = {in[0], in[1]};
            in += 2;
        }
    }
    changed();
    return 1;
}

void setbordercolor(int color) {
    console.border = color & 0x0F;
    changed();
}

ConsoleCell console_cell(int x, int y) {
    if (!on_screen(x, y)) {
        return {0, 0};
    }
    return cell_at(x, y);
}

int console_attribute() {
    return console.attribute;
}

int console_cursor_shape() {
    return console.cursor_shape;
}

int console_border_color() {
    return console.border;
}

unsigned long console_generation() {
    return generation;
}

void console_reset() {
    console = power_on_console();
    changed();
}
