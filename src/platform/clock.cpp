#include "platform/clock.h"

namespace {

struct CLOCK {
    bool running = false;
    MachineBackend backend{};
    std::int64_t start_ns = 0;
    // Time spent held behind a hidden screen, which the clock leaves out so
    // that no pause runs down and no ticks pile up meanwhile.
    std::int64_t held_ns = 0;
};

CLOCK state;

} // namespace

void clock_start(const MachineBackend& backend) {
    state.backend = backend;
    state.running = true;
    state.start_ns = backend.now_ns();
}

const MachineBackend& clock_backend() {
    return state.backend;
}

bool machine_running() {
    return state.running;
}

std::int64_t clock_now_ns() {
    return state.backend.now_ns() - state.held_ns;
}

std::int64_t clock_start_ns() {
    return state.start_ns;
}

std::int64_t clock_held_ns() {
    return state.held_ns;
}

void clock_hold(std::int64_t ns) {
    state.held_ns += ns;
}

std::int64_t machine_clock_ns() {
    if (!state.running) {
        return 0;
    }
    return clock_now_ns() - state.start_ns;
}

void machine_poll_input() {
    if (state.running && state.backend.poll_input) {
        state.backend.poll_input();
    }
}

void clock_reset() {
    state = CLOCK{};
}
