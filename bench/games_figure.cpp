// games_per_second: whole games of the program on the headless machine at
// speed 10, one after another on one thread. Each run of the program is a
// fresh power-on with its own seed and plays ten games, the test suite's
// monkey player answering every question (keys and now and then a click),
// so that the start-up and the configuration written on the way out (with
// its fsync) are shared by ten games as when someone plays on.
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "figure.h"
#include "figures.h"
#include "platform/headless.h"
#include "program_run.h"
#include "pty_child.h"
#include "support/game_player.h"
#include "work_folder.h"

namespace {

constexpr int warmup_runs = 3;
constexpr int games_per_run = 10;
constexpr auto measuring = std::chrono::seconds(3);

void play_one_run(const WorkFolder& folder, unsigned seed) {
    power_on();
    headless_start();
    folder.write_config();
    GamePlayer player(seed, games_per_run, true);
    headless_on_wait([&player] { player.onwait(); });
    const bool finished = run_program({"euchre", "--seed", std::to_string(seed)});
    headless_on_wait(nullptr);
    headless_stop();
    if (!finished) {
        throw std::runtime_error("headless run " + std::to_string(seed) + " did not finish");
    }
}

} // namespace

void measure_games_per_second() {
    WorkFolder folder(10, "TESTER");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    unsigned seed = 1;
    for (int n = 0; n < warmup_runs; ++n) {
        play_one_run(folder, seed++);
    }
    int games = 0;
    const auto from = bench_clock::now();
    auto now = from;
    while (now - from < measuring) {
        play_one_run(folder, seed++);
        games += games_per_run;
        now = bench_clock::now();
    }
    std::filesystem::current_path(previous);
    print_figure("games_per_second", games / std::chrono::duration<double>(now - from).count(),
                 "games/s", 0);
}
