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
#include <vector>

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

void play_one_run(const WorkFolder& folder, unsigned seed, bool history) {
    power_on();
    headless_start();
    folder.write_config();
    GamePlayer player(seed, games_per_run, true);
    headless_on_wait([&player] { player.onwait(); });
    std::vector<std::string> arguments = {"euchre", "--seed", std::to_string(seed)};
    if (!history) {
        arguments.push_back("--no-history");
    }
    const bool finished = run_program(arguments);
    headless_on_wait(nullptr);
    headless_stop();
    if (!finished) {
        throw std::runtime_error("headless run " + std::to_string(seed) + " did not finish");
    }
}

// Games a second with the history kept (a SQLite transaction a hand) or
// turned off: the game's own speed and what its memory costs.
double games_per_second(const WorkFolder& folder, bool history) {
    unsigned seed = 1;
    for (int n = 0; n < warmup_runs; ++n) {
        play_one_run(folder, seed++, history);
    }
    int games = 0;
    const auto from = bench_clock::now();
    auto now = from;
    while (now - from < measuring) {
        play_one_run(folder, seed++, history);
        games += games_per_run;
        now = bench_clock::now();
    }
    return games / std::chrono::duration<double>(now - from).count();
}

} // namespace

void measure_games_per_second() {
    WorkFolder folder(10, "TESTER");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    print_figure("games_per_second", games_per_second(folder, false), "games/s", 0);
    print_figure("games_per_second_with_history", games_per_second(folder, true), "games/s", 0);
    std::filesystem::current_path(previous);
}
