// games_per_second: whole games of the program on the headless machine at
// speed 10, one after another on one thread, each a fresh power-on with its
// own seed, the test suite's monkey player answering every question (keys
// and now and then a click) and saying no to a second game.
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

constexpr int warmup_games = 20;
constexpr auto measuring = std::chrono::seconds(3);

void play_one_game(const WorkFolder& folder, unsigned seed) {
    power_on();
    headless_start();
    folder.write_config();
    GamePlayer player(seed, 1, true);
    headless_on_wait([&player] { player.onwait(); });
    const bool finished = run_program({"euchre", "--seed", std::to_string(seed)});
    headless_on_wait(nullptr);
    headless_stop();
    if (!finished) {
        throw std::runtime_error("headless game " + std::to_string(seed) + " did not finish");
    }
}

} // namespace

void measure_games_per_second() {
    WorkFolder folder(10, "TESTER");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    unsigned seed = 1;
    for (int n = 0; n < warmup_games; ++n) {
        play_one_game(folder, seed++);
    }
    int games = 0;
    const auto from = bench_clock::now();
    auto now = from;
    while (now - from < measuring) {
        play_one_game(folder, seed++);
        ++games;
        now = bench_clock::now();
    }
    std::filesystem::current_path(previous);
    print_figure("games_per_second", games / std::chrono::duration<double>(now - from).count(),
                 "games/s", 0);
}
