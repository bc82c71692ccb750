#include "platform/machine.h"

#include <algorithm>
#include <array>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/signals.h"
#include "platform/speaker.h"

namespace {

// Beyond this the machine was stopped (a suspended laptop, a debugger), and
// running every missed tick at once would only replay stale hot keys.
constexpr std::int64_t resync_after_ns = 1'000'000'000;

unsigned long clock_ticks = 0;
// True while the handler runs for arrived input rather than for a tick; the
// real ticks nested inside it clear it for their own time.
bool between_ticks = false;

// Counts a tick, but not a call made for input between ticks.
void platform_clock_tick() {
    if (!between_ticks) {
        ++clock_ticks;
    }
}

void no_handler() {}

using VectorTable = std::array<interrupt_handler, 256>;

// Every vector empty but the timer's, which holds the platform's clock.
constexpr VectorTable power_on_vectors() {
    VectorTable table{};
    table.fill(no_handler);
    table[timer_vector] = platform_clock_tick;
    return table;
}

constinit VectorTable vectors = power_on_vectors();

struct Machine {
    // The tick that runs next; its deadline is derived from the start, so
    // the rate never drifts however late a wait returns.
    std::int64_t next_tick = 1;
    // A termination signal is turned into one Esc, once.
    bool termination_delivered = false;
};

Machine machine;

std::int64_t now() {
    return clock_now_ns();
}

// When a tick is due on the clock, counted from the start.
std::int64_t tick_deadline(std::int64_t tick) {
    const auto offset = static_cast<unsigned __int128>(tick) * tick_numerator_ns / tick_denominator;
    return clock_start_ns() + static_cast<std::int64_t>(offset);
}

// The last tick whose deadline is not after the given time.
std::int64_t last_due_tick(std::int64_t at) {
    const auto since_start = static_cast<unsigned __int128>(at - clock_start_ns());
    return static_cast<std::int64_t>(((since_start + 1) * tick_denominator - 1) /
                                     tick_numerator_ns);
}

// After a long stall, takes up the ticks from the last one due, dropping the missed ones.
void resynchronise_if_stalled(std::int64_t at) {
    if (at - tick_deadline(machine.next_tick) > resync_after_ns) {
        machine.next_tick = last_due_tick(at);
    }
}

class TimerCall {
  public:
    explicit TimerCall(bool real_tick) : outer(between_ticks) { between_ticks = !real_tick; }
    ~TimerCall() { between_ticks = outer; }
    TimerCall(const TimerCall&) = delete;
    TimerCall& operator=(const TimerCall&) = delete;

  private:
    bool outer;
};

// Calls the handler on vector 08h, for a tick or for input that arrived between ticks.
void call_timer_handler(bool real_tick) {
    TimerCall call(real_tick);
    if (interrupt_handler handler = vectors[timer_vector]) {
        handler();
    }
}

// The tick is counted as run before its handler is called: a handler that
// waits runs the following ticks itself (nested), and when it returns, or
// throws, this loop neither repeats them nor runs its own tick twice.
// Returns whether any tick ran.
bool run_due_ticks() {
    std::int64_t at = now();
    resynchronise_if_stalled(at);
    bool ran = false;
    while (tick_deadline(machine.next_tick) <= at) {
        ++machine.next_tick;
        ran = true;
        call_timer_handler(true);
        if (!machine_running()) {
            break;
        }
        at = now();
        resynchronise_if_stalled(at);
    }
    return ran;
}

// Types one Esc ahead of the waiting keys, the first time a termination is asked for.
void deliver_termination() {
    if (!machine.termination_delivered && signals_termination_requested()) {
        machine.termination_delivered = true;
        keyboard_type_escape_first();
    }
}

void present() {
    if (clock_backend().present) {
        clock_backend().present();
    }
}

bool screen_hidden() {
    return clock_backend().screen_hidden != nullptr && clock_backend().screen_hidden();
}

// The hook is called out of turn, without the clock moving, so that Esc
// quits and the boss keys work while everything else stands still.
void pass_quit_and_boss_keys() {
    if (keyboard_keep_quit_and_boss_keys()) {
        call_timer_handler(false);
    }
}

// Holds the game, its clock standing still, while the screen cannot be shown.
// A tone under way would sound on for as long as the hold lasts: it stops,
// and takes up again where the game stood.
void hold_while_hidden() {
    if (!machine_running() || !screen_hidden()) {
        return;
    }
    const unsigned tone = speaker_frequency();
    if (tone != 0) {
        nosound();
    }
    while (machine_running() && screen_hidden()) {
        const std::int64_t from = clock_backend().now_ns();
        clock_backend().wait_until(from + tick_numerator_ns / tick_denominator);
        deliver_termination();
        clock_hold(clock_backend().now_ns() - from);
        pass_quit_and_boss_keys();
        present();
    }
    if (tone != 0) {
        sound(tone);
    }
}

// Waits until a deadline of the clock or input, then runs the ticks that are due.
// A tick that ran has already taken the input in; calling the handler again
// would move a second key of a burst at once.
void wait_until(std::int64_t deadline) {
    present();
    const bool input_arrived = clock_backend().wait_until(deadline + clock_held_ns());
    deliver_termination();
    hold_while_hidden();
    if (!run_due_ticks() && input_arrived && machine_running()) {
        call_timer_handler(false);
    }
}

} // namespace

interrupt_handler getvect(int number) {
    if (number < 0 || number >= static_cast<int>(vectors.size())) {
        return nullptr;
    }
    return vectors[number];
}

void setvect(int number, interrupt_handler handler) {
    if (number < 0 || number >= static_cast<int>(vectors.size())) {
        return;
    }
    vectors[number] = handler;
}

void machine_idle() {
    if (!machine_running()) {
        return;
    }
    wait_until(tick_deadline(machine.next_tick));
}

void delay(unsigned milliseconds) {
    if (!machine_running()) {
        return;
    }
    const std::int64_t end = now() + static_cast<std::int64_t>(milliseconds) * 1'000'000;
    while (machine_running() && now() < end) {
        wait_until(std::min(end, tick_deadline(machine.next_tick)));
    }
}

unsigned long bios_tick_count() {
    return clock_ticks;
}

const signed char* dos_busy_flag() {
    static const signed char never_busy = 0;
    return &never_busy;
}

void machine_start(const MachineBackend& backend) {
    clock_start(backend);
    machine.next_tick = 1;
}

void machine_reset() {
    machine = Machine{};
    clock_reset();
    vectors = power_on_vectors();
    clock_ticks = 0;
    between_ticks = false;
    console_reset();
}
