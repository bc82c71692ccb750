// peak_rss_kib: the real binary's peak resident memory over a whole game at
// speed 10, as the kernel reports it when the process ends (wait4). The game
// is played blind, in rounds of no to four Rights, Enter and C: a refused
// card puts the arrow back on the first card, so each round reaches one
// card further, and between them the rounds pass or take every question and
// close every message, until the play-again question shows; N then ends
// the run.
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "figure.h"
#include "figures.h"
#include "game_session.h"

namespace {

constexpr auto game_limit = std::chrono::minutes(5);
constexpr milliseconds key_gap(30);
const std::string right_key = "\033[C";
constexpr int most_rights = 4;

std::vector<std::string> blind_round(std::size_t round) {
    std::vector<std::string> keys(round % (most_rights + 1), right_key);
    keys.push_back("\r");
    keys.push_back("c");
    return keys;
}

// Types the blind keys until the play-again question shows.
void play_until_game_over(PtyChild& game, bench_clock::time_point end) {
    for (std::size_t round = 0;; ++round) {
        for (const std::string& key : blind_round(round)) {
            if (game.seen(game_over_text)) {
                return;
            }
            if (bench_clock::now() > end) {
                throw std::runtime_error("no game over within the limit");
            }
            game.type(key);
            game.read_until_quiet(key_gap, key_gap);
        }
    }
}

} // namespace

void measure_peak_rss(const std::string& binary) {
    GameSession session(binary, 7);
    session.reach_first_question();
    PtyChild& game = session.terminal();
    const auto end = bench_clock::now() + game_limit;
    // A blind key typed just before the question may answer it with yes;
    // the next game then ends the same way.
    do {
        game.mark();
        play_until_game_over(game, end);
        game.read_until_quiet(milliseconds(300), milliseconds(2000));
        game.type("n");
    } while (!game.wait_exit(milliseconds(3000)));
    print_figure("peak_rss_kib", static_cast<double>(game.usage().ru_maxrss), "KiB", 0);
}
