#include "platform/keyboard.h"

#include <deque>

#include "platform/clock.h"

namespace {

// The PC keyboard's own type-ahead: fifteen keys, the rest dropped as they
// come. Anything more only replays stale keys long after they were typed.
constexpr int capacity = 15;

constexpr unsigned char escape = 27;

struct KeyEntry {
    unsigned char byte;
    int shift;
    // The 0 in front of an extended key's scan code.
    bool leads = false;
};

std::deque<KeyEntry> waiting;
int keys_waiting = 0;
// Esc goes ahead of every key waiting and is never dropped: quitting must
// not wait for a queue that the game reads one key per tick.
bool escape_waiting = false;
int last_shift = 0;

} // namespace

int dos_input_status() {
    machine_poll_input();
    return escape_waiting || !waiting.empty() ? 1 : 0;
}

int dos_read_key() {
    if (escape_waiting) {
        escape_waiting = false;
        last_shift = 0;
        return escape;
    }
    if (waiting.empty()) {
        return 0;
    }
    const KeyEntry entry = waiting.front();
    waiting.pop_front();
    if (!entry.leads) {
        --keys_waiting;
    }
    last_shift = entry.shift;
    return entry.byte;
}

int bios_shift_state() {
    return last_shift;
}

void keyboard_type(unsigned char character, int shift) {
    if (character == escape) {
        escape_waiting = true;
    } else if (keys_waiting < capacity) {
        waiting.push_back({character, shift});
        ++keys_waiting;
    }
}

// Both bytes or neither: half an extended key would read as a different key.
void keyboard_type_extended(unsigned char scan) {
    if (keys_waiting < capacity) {
        waiting.push_back({0, 0, true});
        waiting.push_back({scan, 0});
        ++keys_waiting;
    }
}

void keyboard_type_escape_first() {
    escape_waiting = true;
}

// Esc waits apart from the queue, so it is always kept. The scan code of an
// extended key carries no shift, so it never passes for a boss key.
bool keyboard_keep_quit_and_boss_keys() {
    std::deque<KeyEntry> kept;
    for (const KeyEntry& entry : waiting) {
        if (entry.byte == ' ' && (entry.shift & (shift_alt | shift_ctrl)) != 0) {
            kept.push_back(entry);
        }
    }
    waiting.swap(kept);
    keys_waiting = static_cast<int>(waiting.size());
    return escape_waiting || !waiting.empty();
}

int keyboard_pending() {
    return static_cast<int>(waiting.size()) + (escape_waiting ? 1 : 0);
}

void keyboard_reset() {
    waiting.clear();
    keys_waiting = 0;
    escape_waiting = false;
    last_shift = 0;
}
