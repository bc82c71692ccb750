#include <algorithm>
#include <cerrno>
#include <ctime>
#include <poll.h>
#include <unistd.h>

#include "platform/console.h"
#include "platform/input_decoder.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/signals.h"
#include "platform/terminal_backend.h"

namespace {

// Enough reads at once for a burst of keys, few enough that a flood of input
// cannot hold up the ticks.
constexpr int reads_per_call = 8;

struct Input {
    InputDecoder decoder;
    bool open = true;
    // Buttons whose press reached the mouse driver: their release must too,
    // wherever it happens, or the driver would keep them down.
    int buttons_reported = 0;
};

Input input;

timespec timespec_of(std::int64_t ns) {
    return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

// End of input means the terminal is gone: the run ends as the quit key does.
void close_input() {
    input.open = false;
    signals_request_termination();
}

// Feeds the decoder what standard input holds, without waiting; a hang-up closes it.
void read_arrived_bytes() {
    for (int round = 0; round < reads_per_call && input.open; ++round) {
        pollfd descriptor{STDIN_FILENO, POLLIN, 0};
        if (poll(&descriptor, 1, 0) <= 0) {
            return;
        }
        if ((descriptor.revents & POLLIN) == 0) {
            close_input();
            return;
        }
        unsigned char bytes[1024];
        const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
        if (count > 0) {
            input.decoder.feed(bytes, static_cast<std::size_t>(count), terminal_now_ns());
            continue;
        }
        if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
            close_input();
        }
        return;
    }
}

// Empties the signals' wake-up pipe, so that the next wait sleeps again.
void drain_wake_fd() {
    char bytes[64];
    while (read(signals_wake_fd(), bytes, sizeof bytes) > 0) {
    }
}

// A press outside the console (on the surround, or under the notice) does
// not reach the driver.
void report_press(const InputEvent& event) {
    int column = 0;
    int row = 0;
    if (console_cell_at(terminal_placement(), event.column, event.row, column, row)) {
        mouse_report(column, row, event.button, true);
        input.buttons_reported |= event.button;
    }
}

// Taken to the nearest console cell when it happens outside.
void report_release(const InputEvent& event) {
    if ((input.buttons_reported & event.button) == 0) {
        return;
    }
    input.buttons_reported &= ~event.button;
    const ConsolePlacement placement = terminal_placement();
    const int column = std::clamp(event.column - placement.left, 1, screen_columns);
    const int row = std::clamp(event.row - placement.top, 1, screen_rows);
    mouse_report(column, row, event.button, false);
}

// Hands a decoded key to the keyboard and a mouse report to the driver.
void deliver(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::character:
        keyboard_type(event.code, event.shift);
        break;
    case InputEvent::extended:
        keyboard_type_extended(event.code);
        break;
    case InputEvent::mouse:
        if (event.pressed) {
            report_press(event);
        } else {
            report_release(event);
        }
        break;
    }
}

// Returns whether any key or mouse report came out of the decoder.
bool take_input() {
    read_arrived_bytes();
    input.decoder.expire(terminal_now_ns());
    bool delivered = false;
    InputEvent event;
    while (input.decoder.next(event)) {
        deliver(event);
        delivered = true;
    }
    return delivered;
}

} // namespace

void terminal_input_start() {
    input = Input{};
}

std::int64_t terminal_now_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

bool terminal_wait_until(std::int64_t deadline_ns) {
    std::int64_t until = deadline_ns;
    const std::int64_t escape_deadline = input.decoder.deadline_ns();
    if (escape_deadline >= 0) {
        until = std::min(until, escape_deadline);
    }
    const timespec timeout = timespec_of(std::max<std::int64_t>(0, until - terminal_now_ns()));
    pollfd descriptors[2];
    nfds_t count = 0;
    if (input.open) {
        descriptors[count++] = {STDIN_FILENO, POLLIN, 0};
    }
    if (signals_wake_fd() >= 0) {
        descriptors[count++] = {signals_wake_fd(), POLLIN, 0};
    }
    if (ppoll(descriptors, count, &timeout, nullptr) > 0 && signals_wake_fd() >= 0) {
        drain_wake_fd();
    }
    return take_input();
}

void terminal_poll_input() {
    take_input();
}
