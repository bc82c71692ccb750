// With the real game in a pseudo-terminal and a game left unfinished in its
// third hand:
//   resume_ms  from starting `euchre --resume` to the last byte of the
//              resumed question drawn, the median of 10 runs
//   undo_ms    from u written into the terminal to the last byte of the
//              earlier question drawn, the median of 20 presses
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "figure.h"
#include "figures.h"
#include "game_session.h"
#include "stats.h"

namespace {

constexpr int resumes = 10;
constexpr int undos = 20;
constexpr int answersbefore = 15;
// A question is drawn in one burst; this much silence ends it.
constexpr milliseconds burst_gap(20);
constexpr milliseconds settled(150);
// Words of every question the game may be left at.
const char* const question_texts[] = {"Choose One", "Select A Card", "Discard One Card", "ONTINUE",
                                      "Would You Like"};

std::vector<std::string> arguments(const std::string& history, bool resume) {
    std::vector<std::string> words = {"/nosound", "--history", history};
    if (resume) {
        words.emplace_back("--resume");
    } else {
        words.insert(words.end(), {"--seed", "7"});
    }
    return words;
}

// Answer n: the button or card n places along (Tab), then Enter, so that a
// card refused is followed by another.
void answer(PtyChild& game, int n) {
    game.mark();
    game.type(std::string(static_cast<std::size_t>(n % 5), '\t') + enter_key);
    game.read_until_quiet(settled, milliseconds(5000));
}

// Answers until the game is well into its third hand, then quits with the
// game unfinished.
void leave_a_game(const std::string& binary, const WorkFolder& folder, const std::string& file) {
    PtyChild game(folder.path(), exec_binary(binary, arguments(file, false)));
    for (const std::string& text : {about_text, name_entry_text}) {
        if (!game.wait_for_text(text, milliseconds(5000))) {
            throw std::runtime_error("the game never showed \"" + text + "\"");
        }
        game.read_until_quiet(milliseconds(100), milliseconds(2000));
        game.mark();
        game.type(enter_key);
    }
    game.read_until_quiet(settled, milliseconds(5000));
    for (int n = 0; n < answersbefore; ++n) {
        answer(game, n);
    }
    game.type(escape_key);
    if (!game.wait_exit(milliseconds(5000))) {
        throw std::runtime_error("the game did not end on Esc");
    }
}

bool asking(const PtyChild& game) {
    for (const char* text : question_texts) {
        if (game.seen(text)) {
            return true;
        }
    }
    return false;
}

double one_resume_ms(PtyChild& game) {
    game.read_until_quiet(settled, milliseconds(5000));
    if (!asking(game)) {
        throw std::runtime_error("the resumed game asked no question");
    }
    return std::chrono::duration<double, std::milli>(game.last_arrival() - game.started()).count();
}

void quit(PtyChild& game) {
    game.type(escape_key);
    if (!game.wait_exit(milliseconds(5000))) {
        throw std::runtime_error("the game did not end on Esc");
    }
}

// u at each question; where it takes nothing back (the first question of a
// hand) nothing is drawn, and the question is answered to go on.
std::vector<double> undo_samples(PtyChild& game) {
    std::vector<double> samples;
    for (int tries = 0; samples.size() < static_cast<std::size_t>(undos); ++tries) {
        if (tries > 10 * undos) {
            throw std::runtime_error("u took nothing back");
        }
        game.mark();
        const auto sent = bench_clock::now();
        game.type("u");
        if (game.read_for(milliseconds(500))) {
            game.read_until_quiet(burst_gap, milliseconds(2000));
            samples.push_back(
                std::chrono::duration<double, std::milli>(game.last_arrival() - sent).count());
        }
        answer(game, tries);
    }
    return samples;
}

} // namespace

void measure_resume_and_undo(const std::string& binary) {
    const WorkFolder folder(10, "TESTER");
    const std::string history = (folder.path() / "history.sqlite3").string();
    leave_a_game(binary, folder, history);
    std::vector<double> samples;
    for (int run = 0; run < resumes; ++run) {
        folder.write_config();
        PtyChild game(folder.path(), exec_binary(binary, arguments(history, true)));
        samples.push_back(one_resume_ms(game));
        quit(game);
    }
    print_figure("resume_ms", percentile(samples, 0.5), "ms", 2);
    folder.write_config();
    PtyChild game(folder.path(), exec_binary(binary, arguments(history, true)));
    game.read_until_quiet(settled, milliseconds(5000));
    print_figure("undo_ms", percentile(undo_samples(game), 0.5), "ms", 2);
    quit(game);
}
