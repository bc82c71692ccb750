// Turns the bytes a terminal sends into console keys and mouse reports: plain
// characters, escape sequences for the arrows, function and editing keys,
// Alt+Space (Esc, Space, or U+00A0), Ctrl+Space (byte 0), X10 and SGR mouse
// reports. A lone Esc is delivered once escape_timeout_ns has passed with
// nothing after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

struct InputEvent {
    enum Kind { character, extended, mouse } kind;
    unsigned char code; // character byte or scan code
    int shift;          // shift_ctrl / shift_alt for characters
    int column, row;    // mouse: 1-based cell
    int button;         // mouse: mouse_left, mouse_right, mouse_middle
    bool pressed;       // mouse: press or release
};

class InputDecoder {
  public:
    static constexpr std::int64_t escape_timeout_ns = 25'000'000;

    // Decodes the bytes that arrived at now_ns, after those still waiting.
    void feed(const unsigned char* bytes, std::size_t count, std::int64_t now_ns);
    // Completes a lone Esc (or another unfinished sequence) that has waited
    // long enough.
    void expire(std::int64_t now_ns);
    // When expire() should next be called; -1 when nothing waits.
    std::int64_t deadline_ns() const;
    // Takes the oldest decoded event; false when none is left.
    bool next(InputEvent& event);

  private:
    // Turns the waiting bytes into events; when final, an unfinished sequence ends too.
    void decode(bool final);
    // A button going down at a cell; nothing when it is down already.
    void press(int column, int row, int button);
    // Button 0: every button that is down (the X10 release names none).
    void release(int column, int row, int button);
    void push_mouse(int column, int row, int button, bool pressed);
    std::vector<unsigned char> pending_;
    std::deque<InputEvent> events_;
    std::int64_t pending_since_ns_ = -1;
    int buttons_down_ = 0;
};
