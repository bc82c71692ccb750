// With the real game waiting in its first question of a deal:
//   idle_cpu_percent       its CPU time over 10 s, as a share of those 10 s
//   busy_poll_cpu_percent  the same, measured at the same time, for a child
//                          that waits on its own terminal by polling without
//                          sleeping: what the wait would cost done naively
//   key_latency_ms_p50/99  from Tab written into the terminal to the last
//                          byte of the redrawn buttons read back, 200 keys,
//                          each after a random pause so that the keys fall
//                          evenly over the phase of the tick
#include <chrono>
#include <poll.h>
#include <random>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <vector>

#include "figure.h"
#include "figures.h"
#include "game_session.h"

namespace {

constexpr auto idle_window = std::chrono::seconds(10);
constexpr int latency_keys = 200;
// Output of one redraw comes in one burst; this much silence ends it.
constexpr milliseconds burst_gap(20);
constexpr int tick_period_us = 54925;

// Waits for a key on standard input the way a program without a timer
// would: asking again and again with no timeout.
int spin_on_input(int /*results_fd*/) {
    const auto end = bench_clock::now() + idle_window + std::chrono::seconds(2);
    char byte;
    while (bench_clock::now() < end) {
        pollfd descriptor{STDIN_FILENO, POLLIN, 0};
        if (poll(&descriptor, 1, 0) > 0 && read(STDIN_FILENO, &byte, 1) < 0) {
            return 1;
        }
    }
    return 0;
}

double percent_of_window(double cpu_seconds, bench_clock::duration window) {
    return 100.0 * cpu_seconds / std::chrono::duration<double>(window).count();
}

void measure_idle(PtyChild& game, const std::filesystem::path& folder) {
    PtyChild spinner(folder, spin_on_input);
    const auto from = bench_clock::now();
    const double game_from = game.cpu_seconds();
    const double spinner_from = spinner.cpu_seconds();
    while (bench_clock::now() - from < idle_window) {
        game.read_for(milliseconds(50));
        spinner.read_for(milliseconds(0));
    }
    const double game_used = game.cpu_seconds() - game_from;
    const double spinner_used = spinner.cpu_seconds() - spinner_from;
    const auto window = bench_clock::now() - from;
    print_figure("idle_cpu_percent", percent_of_window(game_used, window), "%", 3);
    print_figure("busy_poll_cpu_percent", percent_of_window(spinner_used, window), "%", 1);
}

double one_key_latency_ms(PtyChild& game, std::mt19937& random) {
    std::uniform_int_distribution<int> pause_us(0, tick_period_us);
    std::this_thread::sleep_for(std::chrono::microseconds(pause_us(random)));
    game.mark();
    const auto sent = bench_clock::now();
    game.type("\t");
    if (!game.read_for(milliseconds(2000))) {
        throw std::runtime_error("Tab changed nothing on the screen");
    }
    game.read_until_quiet(burst_gap, milliseconds(2000));
    return std::chrono::duration<double, std::milli>(game.last_arrival() - sent).count();
}

void measure_key_latency(PtyChild& game) {
    std::mt19937 random(latency_keys);
    std::vector<double> samples;
    for (int key = 0; key < latency_keys; ++key) {
        samples.push_back(one_key_latency_ms(game, random));
    }
    print_p50_and_p99_ms("key_latency_ms", samples);
}

} // namespace

void measure_idle_and_key_latency(const std::string& binary) {
    WorkFolder spinner_folder(10, "");
    GameSession session(binary, 7);
    session.reach_first_question();
    measure_idle(session.terminal(), spinner_folder.path());
    measure_key_latency(session.terminal());
    session.quit();
}
