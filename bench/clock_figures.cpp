// The machine's clock through the real terminal back end, measured in a
// child on a pseudo-terminal with the game's keyboard hook on the timer:
//   tick_hz        ticks over 10 s, timed from the first tick to the last
//                  counted, so the figure is not rounded to whole ticks
//   wait_error_ms  the wall-clock length of wait(500) at speed 7 minus the
//                  1500 ms it stands for, the worst of 10
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "cards/euchre.h"
#include "devices/eukeybd.h"
#include "devices/euspeed.h"
#include "figure.h"
#include "figures.h"
#include "platform/machine.h"
#include "platform/terminal.h"
#include "pty_child.h"
#include "work_folder.h"

namespace {

constexpr auto tick_window = std::chrono::seconds(10);
constexpr int waits = 10;
constexpr double wait_expected_ms = 1500.0;

using milliseconds_double = std::chrono::duration<double, std::milli>;

// The moment the tick count first moves on.
bench_clock::time_point next_tick_seen(unsigned long& count) {
    const unsigned long from = bios_tick_count();
    while (bios_tick_count() == from) {
        machine_idle();
    }
    count = bios_tick_count();
    return bench_clock::now();
}

double tick_rate() {
    unsigned long first = 0;
    const auto from = next_tick_seen(first);
    unsigned long last = first;
    auto to = from;
    while (to - from < tick_window) {
        to = next_tick_seen(last);
    }
    return static_cast<double>(last - first) / std::chrono::duration<double>(to - from).count();
}

double worst_wait_error_ms() {
    config.speed = 7;
    double worst = 0;
    for (int n = 0; n < waits; ++n) {
        const auto from = bench_clock::now();
        wait(500);
        const double error =
            milliseconds_double(bench_clock::now() - from).count() - wait_expected_ms;
        if (std::fabs(error) > std::fabs(worst)) {
            worst = error;
        }
    }
    return worst;
}

int measure_in_terminal(int results_fd) {
    if (!terminal_start()) {
        return 1;
    }
    enablekeybuffering();
    const double hz = tick_rate();
    const double wait_error = worst_wait_error_ms();
    disablekeybuffering();
    terminal_stop();
    dprintf(results_fd, "%.6f %.6f\n", hz, wait_error);
    return 0;
}

} // namespace

void measure_clock() {
    WorkFolder folder(10, "");
    PtyChild child(folder.path(), measure_in_terminal);
    if (!child.wait_exit(std::chrono::minutes(1))) {
        throw std::runtime_error("the clock measurement did not end");
    }
    double hz = 0;
    double wait_error = 0;
    if (std::sscanf(child.results().c_str(), "%lf %lf", &hz, &wait_error) != 2) {
        throw std::runtime_error("the clock measurement gave no figures");
    }
    print_figure("tick_hz", hz, "Hz", 3);
    print_figure("wait_error_ms", wait_error, "ms", 3);
}
