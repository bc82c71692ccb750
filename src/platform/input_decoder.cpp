#include "platform/input_decoder.h"

#include <string_view>

#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace {

constexpr unsigned char escape = 0x1B;

// Far longer than anything a terminal sends; past it a runaway sequence is
// given up, so that the waiting bytes stay bounded.
constexpr std::size_t longest_sequence = 4096;

struct Token {
    enum Kind { incomplete, dropped, key, extended_key, mouse_press, mouse_release } kind;
    std::size_t length;
    unsigned char code = 0;
    int shift = 0;
    int button = 0; // mouse_release with 0: every button down
    int column = 0;
    int row = 0;
};

struct Bytes {
    const unsigned char* data;
    std::size_t size;
};

Token character(std::size_t length, unsigned char code, int shift = 0) {
    return {Token::key, length, code, shift};
}
Token extended(std::size_t length, unsigned char scan) {
    return {Token::extended_key, length, scan};
}
Token mouse(Token::Kind kind, std::size_t length, int button, int column, int row) {
    return {kind, length, 0, 0, button, column, row};
}
Token dropped(std::size_t length) {
    return {Token::dropped, length};
}

// Unfinished: wait for more bytes, or, once no more will come, drop them all.
Token unfinished(Bytes in, bool final) {
    return final ? dropped(in.size) : Token{Token::incomplete, 0};
}

// The byte classes of a control sequence: parameters, intermediates, the final.
bool is_parameter(unsigned char byte) {
    return byte >= 0x30 && byte <= 0x3F;
}
bool is_intermediate(unsigned char byte) {
    return byte >= 0x20 && byte <= 0x2F;
}
bool is_final(unsigned char byte) {
    return byte >= 0x40 && byte <= 0x7E;
}

// The numbers of a parameter string such as "1;5" or "0;11;6"; a missing
// number reads as 0.
int parameter(std::string_view parameters, int index) {
    int value = 0;
    for (char c : parameters) {
        if (c == ';' || c == ':') {
            if (index == 0) {
                return value;
            }
            --index;
            value = 0;
        } else if (c >= '0' && c <= '9' && value < 10000) {
            value = value * 10 + (c - '0');
        }
    }
    return index == 0 ? value : 0;
}

// The button a report's code names: 0 left, 1 middle, 2 right.
int mouse_button(int code) {
    static constexpr int buttons[3] = {mouse_left, mouse_middle, mouse_right};
    return buttons[code & 3];
}

// Wheel and motion reports carry no button change; the pointer position only
// matters when a button changes, so they are dropped.
bool wheel_or_motion(int code) {
    return (code & (32 | 64 | 128)) != 0;
}

// ESC [ M and three bytes, each 32 over the button code, the column and the row.
Token x10_mouse(Bytes in) {
    const int code = in.data[3] - 32;
    const int column = in.data[4] - 32;
    const int row = in.data[5] - 32;
    if (code < 0 || column < 1 || row < 1 || wheel_or_motion(code)) {
        return dropped(6);
    }
    if ((code & 3) == 3) {
        return mouse(Token::mouse_release, 6, 0, column, row);
    }
    return mouse(Token::mouse_press, 6, mouse_button(code), column, row);
}

// An SGR report, "code;column;row" after the '<', that ends M for a press, m for a release.
Token sgr_mouse(std::size_t length, std::string_view parameters, bool pressed) {
    const int code = parameter(parameters, 0);
    const int column = parameter(parameters, 1);
    const int row = parameter(parameters, 2);
    if (column < 1 || row < 1 || wheel_or_motion(code) || (code & 3) == 3) {
        return dropped(length);
    }
    return mouse(pressed ? Token::mouse_press : Token::mouse_release, length, mouse_button(code),
                 column, row);
}

// The scan code of ESC [ n ~, the editing and function keys; 0 for none the game knows.
unsigned char tilde_key(int number) {
    switch (number) {
    case 1:
    case 7:
        return scan_home;
    case 2:
        return scan_ins;
    case 3:
        return scan_del;
    case 4:
    case 8:
        return scan_end;
    case 5:
        return scan_pgup;
    case 6:
        return scan_pgdn;
    }
    if (number >= 11 && number <= 15) {
        return static_cast<unsigned char>(scan_f1 + number - 11);
    }
    if (number >= 17 && number <= 21) {
        return static_cast<unsigned char>(scan_f1 + 5 + number - 17);
    }
    return 0;
}

// The final letter shared by CSI and SS3 forms (with or without modifiers).
unsigned char letter_key(unsigned char final) {
    switch (final) {
    case 'A':
        return scan_up;
    case 'B':
        return scan_down;
    case 'C':
        return scan_right;
    case 'D':
        return scan_left;
    case 'H':
        return scan_home;
    case 'F':
        return scan_end;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
        return static_cast<unsigned char>(scan_f1 + final - 'P');
    }
    return 0;
}

// The key or mouse report that a whole ESC [ sequence names.
Token csi_key(std::size_t length, std::string_view parameters, unsigned char final) {
    if (!parameters.empty() && parameters.front() == '<' && (final == 'M' || final == 'm')) {
        return sgr_mouse(length, parameters.substr(1), final == 'M');
    }
    if (!parameters.empty() && !(parameters.front() >= '0' && parameters.front() <= ';')) {
        return dropped(length);
    }
    const unsigned char scan =
        final == '~' ? tilde_key(parameter(parameters, 0)) : letter_key(final);
    return scan != 0 ? extended(length, scan) : dropped(length);
}

// The linux console's F1 to F5: ESC [ [ A to ESC [ [ E.
Token linux_function_key(Bytes in, bool final) {
    if (in.size < 4) {
        return unfinished(in, final);
    }
    const unsigned char letter = in.data[3];
    if (letter >= 'A' && letter <= 'E') {
        return extended(4, static_cast<unsigned char>(scan_f1 + letter - 'A'));
    }
    return dropped(is_final(letter) ? 4 : 3);
}

// An ESC [ sequence, read up to its final byte or as far as it has come.
Token control_sequence(Bytes in, bool final) {
    if (in.size < 3) {
        return unfinished(in, final);
    }
    if (in.data[2] == '[') {
        return linux_function_key(in, final);
    }
    if (in.data[2] == 'M') {
        return in.size < 6 ? unfinished(in, final) : x10_mouse(in);
    }
    std::size_t at = 2;
    while (at < in.size && at < longest_sequence) {
        const unsigned char byte = in.data[at];
        if (is_final(byte)) {
            const std::string_view parameters(reinterpret_cast<const char*>(in.data) + 2, at - 2);
            return csi_key(at + 1, parameters, byte);
        }
        if (!is_parameter(byte) && !is_intermediate(byte)) {
            // A byte that cannot belong here starts the next key.
            return dropped(at);
        }
        ++at;
    }
    return at >= longest_sequence ? dropped(at) : unfinished(in, final);
}

// The numeric keypad in application mode, as curses' keypad mode sets it.
unsigned char keypad_character(unsigned char final) {
    static constexpr std::string_view letters = "jklmnopqrstuvwxy";
    static constexpr std::string_view characters = "*+,-./0123456789";
    if (final == 'M') {
        return 13;
    }
    if (final == 'X') {
        return '=';
    }
    const std::size_t at = letters.find(static_cast<char>(final));
    return at == std::string_view::npos ? 0 : static_cast<unsigned char>(characters[at]);
}

// An ESC O sequence: arrows, Home, End, F1 to F4 and the keypad in application mode.
Token single_shift(Bytes in, bool final) {
    std::size_t at = 2;
    while (at < in.size && at < longest_sequence && is_parameter(in.data[at])) {
        ++at;
    }
    if (at >= longest_sequence) {
        return dropped(at);
    }
    if (at == in.size) {
        return unfinished(in, final);
    }
    const unsigned char byte = in.data[at];
    if (!is_final(byte)) {
        return dropped(at);
    }
    if (const unsigned char scan = letter_key(byte)) {
        return extended(at + 1, scan);
    }
    if (const unsigned char typed = keypad_character(byte)) {
        return character(at + 1, typed);
    }
    return dropped(at + 1);
}

// Strings a terminal sends only in answer to a query (OSC, DCS, APC, PM):
// dropped through their terminator, BEL or ESC and a backslash.
Token control_string(Bytes in, bool final) {
    for (std::size_t at = 2; at < in.size && at < longest_sequence; ++at) {
        if (in.data[at] == 0x07) {
            return dropped(at + 1);
        }
        if (in.data[at] == escape) {
            if (at + 1 == in.size) {
                return unfinished(in, final);
            }
            return dropped(in.data[at + 1] == '\\' ? at + 2 : at);
        }
    }
    return in.size >= longest_sequence ? dropped(longest_sequence) : unfinished(in, final);
}

// What follows an Esc: a sequence, Alt+Space, Ctrl+Alt+Space, or Esc alone.
Token escape_sequence(Bytes in, bool final) {
    if (in.size == 1) {
        return final ? character(1, escape) : unfinished(in, final);
    }
    switch (in.data[1]) {
    case '[':
        return control_sequence(in, final);
    case 'O':
        return single_shift(in, final);
    case ']':
    case 'P':
    case '_':
    case '^':
        return control_string(in, final);
    case ' ':
        return character(2, ' ', shift_alt);
    case 0:
        return character(2, ' ', shift_alt | shift_ctrl);
    case escape:
        return character(1, escape);
    }
    // Alt with a key the game has no use for.
    return dropped(2);
}

// How many bytes a UTF-8 sequence with this lead byte has; 1 when it leads none.
std::size_t utf8_length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 1;
}

// Other characters than ASCII mean nothing to the game; only the no-break
// space some terminals send for Alt+Space is kept.
Token utf8_character(Bytes in, bool final) {
    const std::size_t length = utf8_length(in.data[0]);
    for (std::size_t at = 1; at < length; ++at) {
        if (at == in.size) {
            return unfinished(in, final);
        }
        if ((in.data[at] & 0xC0) != 0x80) {
            return dropped(at);
        }
    }
    if (length == 2 && in.data[0] == 0xC2 && in.data[1] == 0xA0) {
        return character(2, ' ', shift_alt);
    }
    return dropped(length);
}

// The token at the front of the waiting bytes.
Token scan(Bytes in, bool final) {
    const unsigned char byte = in.data[0];
    if (byte == escape) {
        return escape_sequence(in, final);
    }
    if (byte == 0) {
        return character(1, ' ', shift_ctrl);
    }
    if (byte == 0x7F) {
        return character(1, 8);
    }
    if (byte < 0x80) {
        return character(1, byte);
    }
    return utf8_character(in, final);
}

} // namespace

void InputDecoder::feed(const unsigned char* bytes, std::size_t count, std::int64_t now_ns) {
    // Bytes arriving after the wait is over do not complete what waited.
    expire(now_ns);
    const std::size_t waiting = pending_.size();
    pending_.insert(pending_.end(), bytes, bytes + count);
    decode(false);
    if (pending_.empty()) {
        pending_since_ns_ = -1;
    } else if (pending_since_ns_ < 0 || pending_.size() != waiting + count) {
        pending_since_ns_ = now_ns;
    }
}

void InputDecoder::expire(std::int64_t now_ns) {
    if (pending_since_ns_ >= 0 && now_ns >= pending_since_ns_ + escape_timeout_ns) {
        decode(true);
        pending_since_ns_ = -1;
    }
}

std::int64_t InputDecoder::deadline_ns() const {
    return pending_since_ns_ < 0 ? -1 : pending_since_ns_ + escape_timeout_ns;
}

bool InputDecoder::next(InputEvent& event) {
    if (events_.empty()) {
        return false;
    }
    event = events_.front();
    events_.pop_front();
    return true;
}

void InputDecoder::decode(bool final) {
    std::size_t at = 0;
    while (at < pending_.size()) {
        const Token token = scan({pending_.data() + at, pending_.size() - at}, final);
        if (token.kind == Token::incomplete) {
            break;
        }
        at += token.length;
        switch (token.kind) {
        case Token::key:
            events_.push_back({InputEvent::character, token.code, token.shift, 0, 0, 0, false});
            break;
        case Token::extended_key:
            events_.push_back({InputEvent::extended, token.code, 0, 0, 0, 0, false});
            break;
        case Token::mouse_press:
            press(token.column, token.row, token.button);
            break;
        case Token::mouse_release:
            release(token.column, token.row, token.button);
            break;
        case Token::incomplete:
        case Token::dropped:
            break;
        }
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(at));
}

// A press of a button already down, or a release of none, changes nothing
// the driver needs: the position only counts with a change of the buttons.
void InputDecoder::press(int column, int row, int button) {
    if ((buttons_down_ & button) == 0) {
        buttons_down_ |= button;
        push_mouse(column, row, button, true);
    }
}

void InputDecoder::release(int column, int row, int button) {
    const int releasing = button == 0 ? buttons_down_ : buttons_down_ & button;
    for (int bit : {mouse_left, mouse_right, mouse_middle}) {
        if ((releasing & bit) != 0) {
            buttons_down_ &= ~bit;
            push_mouse(column, row, bit, false);
        }
    }
}

void InputDecoder::push_mouse(int column, int row, int button, bool pressed) {
    events_.push_back({InputEvent::mouse, 0, 0, column, row, button, pressed});
}
