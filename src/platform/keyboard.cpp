#include "platform/keyboard.h"

#include <cstddef>
#include <deque>

#include "platform/machine.h"

namespace {

// About what a PC's own type-ahead and DOS's together would hold; more than
// this waiting means nobody is reading, and dropping is what DOS did.
constexpr std::size_t capacity = 256;

struct KeyEntry {
    unsigned char byte;
    int shift;
};

std::deque<KeyEntry> waiting;
int last_shift = 0;

bool has_room(std::size_t bytes) {
    return waiting.size() + bytes <= capacity;
}

} // namespace

int dos_input_status() {
    machine_poll_input();
    return waiting.empty() ? 0 : 1;
}

int dos_read_key() {
    if (waiting.empty()) {
        return 0;
    }
    const KeyEntry entry = waiting.front();
    waiting.pop_front();
    last_shift = entry.shift;
    return entry.byte;
}

int bios_shift_state() {
    return last_shift;
}

void keyboard_type(unsigned char character, int shift) {
    if (has_room(1)) {
        waiting.push_back({character, shift});
    }
}

// Both bytes or neither: half an extended key would read as a different key.
void keyboard_type_extended(unsigned char scan) {
    if (has_room(2)) {
        waiting.push_back({0, 0});
        waiting.push_back({scan, 0});
    }
}

// Allowed past the capacity: the quit must not be lost to a full buffer.
void keyboard_type_escape_first() {
    waiting.push_front({27, 0});
}

bool keyboard_keep_quit_and_boss_keys() {
    std::deque<KeyEntry> kept;
    for (std::size_t n = 0; n < waiting.size(); ++n) {
        const KeyEntry entry = waiting[n];
        if (entry.byte == 0) {
            ++n; // the scan code of an extended key goes with it
            continue;
        }
        const bool boss = entry.byte == ' ' && (entry.shift & (shift_alt | shift_ctrl)) != 0;
        if (entry.byte == 27 || boss) {
            kept.push_back(entry);
        }
    }
    waiting.swap(kept);
    return !waiting.empty();
}

int keyboard_pending() {
    return static_cast<int>(waiting.size());
}

void keyboard_reset() {
    waiting.clear();
    last_shift = 0;
}
