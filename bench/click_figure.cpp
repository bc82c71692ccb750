// click_latency_ms_p50/99: a left press on the "<O>rder It Up" button of the
// first question of a fresh game (seed 7), from the press written into the
// terminal to the last byte of the redrawn buttons read back, less the
// 100 ms in which the game reads the click again to see whether the other
// button joins it. The button is released once the buttons are drawn, as a
// hand would: the game waits for the release before it goes on, so the
// figure holds none of the play that follows. 40 games, each press after a
// random pause so that the presses fall evenly over the phase of the tick.
#include <chrono>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "figure.h"
#include "figures.h"
#include "game_session.h"

namespace {

constexpr int clicked_games = 40;
constexpr int tick_period_us = 54925;
constexpr double click_window_ms = 100.0;
// Output of one redraw comes in one burst; this much silence ends it.
constexpr milliseconds burst_gap(20);
// The second of the three buttons on row 24 of the first question.
const std::string order_up_press = "\033[<0;39;24M";
const std::string order_up_release = "\033[<0;39;24m";

double one_click_latency_ms(const std::string& binary, std::mt19937& random) {
    GameSession session(binary, 7);
    session.reach_first_question();
    PtyChild& game = session.terminal();
    std::uniform_int_distribution<int> pause_us(0, tick_period_us);
    std::this_thread::sleep_for(std::chrono::microseconds(pause_us(random)));
    const auto sent = bench_clock::now();
    game.type(order_up_press);
    if (!game.read_for(milliseconds(2000))) {
        throw std::runtime_error("the click changed nothing on the screen");
    }
    game.read_until_quiet(burst_gap, milliseconds(2000));
    game.type(order_up_release);
    const double latency =
        std::chrono::duration<double, std::milli>(game.last_arrival() - sent).count();
    session.quit();
    return latency - click_window_ms;
}

} // namespace

void measure_click_latency(const std::string& binary) {
    std::mt19937 random(clicked_games);
    std::vector<double> samples;
    for (int game = 0; game < clicked_games; ++game) {
        samples.push_back(one_click_latency_ms(binary, random));
    }
    print_p50_and_p99_ms("click_latency_ms", samples);
}
