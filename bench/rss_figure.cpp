// peak_rss_kib: the real binary's peak resident memory over a whole game at
// speed 10, as the kernel reports it when the process ends (wait4). The game
// is played blind: Right, Enter and C in turn, which between them pass or
// take every question, move the arrow on after a refused card and close
// every message, until the play-again question shows; N then ends the run.
#include <chrono>
#include <stdexcept>
#include <string>

#include "figure.h"
#include "figures.h"
#include "game_session.h"

namespace {

constexpr auto game_limit = std::chrono::minutes(5);
constexpr milliseconds key_gap(30);
const std::string blind_keys[] = {"\033[C", "\r", "c"};

// Types the blind keys until the play-again question shows.
void play_until_game_over(PtyChild& game, bench_clock::time_point end) {
    for (std::size_t key = 0; !game.seen(game_over_text); ++key) {
        if (bench_clock::now() > end) {
            throw std::runtime_error("no game over within the limit");
        }
        game.type(blind_keys[key % std::size(blind_keys)]);
        game.read_until_quiet(key_gap, key_gap);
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
