// review_ms: the time to make the review of one stored hand, from opening
// the history to its lines (the par solved on the way). review_weigh_ms:
// what weighing the player's decisions adds to the end of a hand, as a
// player at a terminal has it: the time of whole games with the worths kept
// less the same games without them, a hand.
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "figure.h"
#include "figures.h"
#include "history/historystore.h"
#include "platform/headless.h"
#include "program_run.h"
#include "pty_child.h"
#include "review/reviewnotes.h"
#include "review/reviewtext.h"
#include "support/game_player.h"
#include "work_folder.h"

namespace {

constexpr int games = 4;

double play_games(const WorkFolder& folder, const std::string& history, bool worths) {
    reviewkeepworths(worths);
    const auto from = bench_clock::now();
    for (unsigned seed = 1; seed <= games; ++seed) {
        power_on();
        headless_start();
        folder.write_config();
        GamePlayer player(seed, 1, false);
        headless_on_wait([&player] { player.onwait(); });
        std::vector<std::string> arguments = {"euchre", "--seed", std::to_string(seed), "--history",
                                              history};
        const bool finished = run_program(arguments);
        headless_on_wait(nullptr);
        headless_stop();
        if (!finished) {
            throw std::runtime_error("headless run " + std::to_string(seed) + " did not finish");
        }
    }
    reviewkeepworths(false);
    return std::chrono::duration<double, std::milli>(bench_clock::now() - from).count();
}

std::vector<double> review_times(const std::string& history) {
    std::vector<double> samples;
    std::vector<HISTORYGAME> listed;
    HistoryStore lister;
    if (!lister.open(history, HistoryStore::ACCESS::read) || !lister.recentgames(games, &listed)) {
        throw std::runtime_error("the bench's history cannot be read");
    }
    for (const HISTORYGAME& game : listed) {
        for (int hand = 0; hand < game.handcount; ++hand) {
            const auto from = bench_clock::now();
            HistoryStore store;
            HISTORYGAME whole;
            if (!store.open(history, HistoryStore::ACCESS::read) ||
                !store.readgame(game.id, &whole)) {
                throw std::runtime_error("a game of the bench's history cannot be read");
            }
            std::vector<std::string> lines = reviewlines(whole, whole.hands[hand]);
            samples.push_back(
                std::chrono::duration<double, std::milli>(bench_clock::now() - from).count());
            if (lines.empty()) {
                throw std::runtime_error("an empty review");
            }
        }
    }
    return samples;
}

} // namespace

void measure_review() {
    WorkFolder folder(10, "TESTER");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const double without = play_games(folder, (folder.path() / "plain.sqlite3").string(), false);
    const std::string history = (folder.path() / "review.sqlite3").string();
    const double with = play_games(folder, history, true);
    std::vector<double> samples = review_times(history);
    print_p50_and_p99_ms("review_ms", samples);
    print_figure("review_weigh_ms_per_hand", (with - without) / static_cast<double>(samples.size()),
                 "ms", 1);
    std::filesystem::current_path(previous);
}
