// The duplicate match: whole games between two ways of playing, all four
// seats by computer, on the headless machine at the top speed. Every game is
// played twice from one seed with the teams' seats swapped, so that the luck
// of the deal cancels.
//
//   euchre_match A B [--pairs N] [--seed S] [--jobs J] [--threads T] [--rules "/X /Y"]
//
// A and B are classic, expert, open or pimc. Each game is a process of its
// own, J at a time; T is the threads each expert decision spreads its deals
// over (1 unless set), which changes no result; --rules gives the house
// rules every game is played by, the game's own switches. One line per figure,
// "match: NAME VALUE UNIT", then the summary line.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cards/euchre.h"
#include "expert/expert.h"
#include "expert/exthreads.h"
#include "platform/exit.h"
#include "platform/headless.h"
#include "seatdriver.h"
#include "support/child_pool.h"
#include "support/config_file.h"
#include "support/program_run.h"

namespace {

struct GAMERESULT {
    int points[2];
    int hands;
    int failed;
};

// The style named on the command line; false for an unknown name.
bool styleof(const char* name, signed char* style) {
    const char* names[4] = {"classic", "expert", "open", "pimc"};
    const signed char styles[4] = {classicstyle, expertstyle, openstyle, pimcstyle};
    for (int n = 0; n < 4; ++n) {
        if (std::strcmp(name, names[n]) == 0) {
            *style = styles[n];
            return true;
        }
    }
    return false;
}

// The house rules of every game, as words of the game's command line.
std::vector<std::string> houserules;

// One game, seats 0 and 2 playing the even style.
GAMERESULT playgame(unsigned seed, signed char even, signed char odd) {
    headless_start();
    machine_set_exit_handler(throwmachineexit);
    writeconfigfile("EUCHRE.CFG", 10, "MATCH");
    for (int seat = 0; seat < 4; ++seat) {
        seatstyle[seat] = seat % 2 == 0 ? even : odd;
    }
    setmatchseed(seed);
    SeatDriver driver;
    headless_on_wait([&] { driver.onwait(); });
    GAMERESULT result{{0, 0}, 0, 1};
    try {
        std::vector<std::string> arguments = {"euchre", "--no-options", "--no-history", "--seed",
                                              std::to_string(seed)};
        arguments.insert(arguments.end(), houserules.begin(), houserules.end());
        const RUNRESULT run = runeuchre(arguments);
        result.failed = run.exited && run.status == 0 ? 0 : 1;
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "match: seed %u: %s\n", seed, fault.what());
    }
    result.points[0] = score[0].points;
    result.points[1] = score[1].points;
    result.hands = driver.hands;
    return result;
}

// Plays one game in a folder of its own and writes the result to the pipe.
void runchild(unsigned seed, signed char even, signed char odd, int threads, int pipeout) {
    setexpertthreads(threads);
    auto folder =
        std::filesystem::temp_directory_path() / ("euchre-match-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    GAMERESULT result = playgame(seed, even, odd);
    std::filesystem::current_path("/");
    std::filesystem::remove_all(folder);
    if (write(pipeout, &result, sizeof result) != static_cast<ssize_t>(sizeof result)) {
        _exit(3);
    }
    _exit(0);
}

struct GAMEKEY {
    unsigned pair;
    int swapped;
};

// What the games gave, by pair and by whether the teams' seats were swapped.
struct OUTCOMES {
    std::map<unsigned, GAMERESULT> results[2];
    int failures = 0;
};

// The whole number after an option, least or more, stepping past it; a
// missing number, a sign, other characters or too large a value end the
// match with a usage error rather than a run of some other length.
unsigned numberafter(int& n, int argc, char** argv, unsigned least) {
    const char* option = argv[n];
    const char* text = n + 1 < argc ? argv[++n] : "";
    char* end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(text, &end, 10);
    const bool whole = text[0] >= '0' && text[0] <= '9' && *end == '\0';
    if (!whole || errno == ERANGE || value > UINT_MAX || value < least) {
        std::fprintf(stderr, "match: %s needs a whole number from %u\n", option, least);
        std::exit(2);
    }
    return static_cast<unsigned>(value);
}

// Prints how to run the match; gives the exit status of a bad command line.
int usage(const char* program) {
    std::fprintf(
        stderr,
        "usage: %s A B [--pairs N] [--seed S] [--jobs J] [--threads T] [--rules \"/X /Y\"]\n"
        "  A and B: classic, expert, open or pimc\n"
        "  --rules: the switches every game is played by, such as /stick\n",
        program);
    return 2;
}

struct SUMMARY {
    int pairs = 0;
    int deals = 0;
    int gameswon = 0;
    double mean = 0;
    double halfwidth = 0;
};

// A pair's points per deal: A's team's points minus B's over both games.
SUMMARY summarise(const OUTCOMES& outcomes, unsigned pairs) {
    SUMMARY summary;
    std::vector<double> perdeal;
    for (unsigned pair = 0; pair < pairs; ++pair) {
        auto first = outcomes.results[0].find(pair);
        auto second = outcomes.results[1].find(pair);
        if (first == outcomes.results[0].end() || second == outcomes.results[1].end()) {
            continue;
        }
        const GAMERESULT& a = first->second;
        const GAMERESULT& b = second->second;
        int margin = (a.points[0] - a.points[1]) + (b.points[1] - b.points[0]);
        int deals = a.hands + b.hands;
        summary.deals += deals;
        summary.gameswon +=
            (a.points[0] > a.points[1] ? 1 : 0) + (b.points[1] > b.points[0] ? 1 : 0);
        perdeal.push_back(deals > 0 ? static_cast<double>(margin) / deals : 0.0);
    }
    summary.pairs = static_cast<int>(perdeal.size());
    if (perdeal.empty()) {
        return summary;
    }
    double sum = 0;
    for (double value : perdeal) {
        sum += value;
    }
    summary.mean = sum / static_cast<double>(perdeal.size());
    double squares = 0;
    for (double value : perdeal) {
        squares += (value - summary.mean) * (value - summary.mean);
    }
    double n = static_cast<double>(perdeal.size());
    double deviation = n > 1 ? std::sqrt(squares / (n - 1)) : 0;
    summary.halfwidth = 1.96 * deviation / std::sqrt(n);
    return summary;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return usage(argv[0]);
    }
    signed char a = 0;
    signed char b = 0;
    if (!styleof(argv[1], &a) || !styleof(argv[2], &b)) {
        return usage(argv[0]);
    }
    unsigned pairs = 2000;
    unsigned firstseed = 1;
    int jobs = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    int threads = 1;
    for (int n = 3; n < argc; ++n) {
        if (std::strcmp(argv[n], "--pairs") == 0) {
            pairs = numberafter(n, argc, argv, 1);
        } else if (std::strcmp(argv[n], "--seed") == 0) {
            firstseed = numberafter(n, argc, argv, 0);
        } else if (std::strcmp(argv[n], "--jobs") == 0) {
            jobs = static_cast<int>(std::min(numberafter(n, argc, argv, 1), 1024u));
        } else if (std::strcmp(argv[n], "--threads") == 0) {
            threads = static_cast<int>(std::min(numberafter(n, argc, argv, 1), 64u));
        } else if (std::strcmp(argv[n], "--rules") == 0 && n + 1 < argc && *argv[n + 1] == '/') {
            std::istringstream words(argv[++n]);
            for (std::string word; words >> word;) {
                houserules.push_back(word);
            }
        } else {
            return usage(argv[0]);
        }
    }
    auto started = std::chrono::steady_clock::now();
    OUTCOMES outcomes;
    ChildPool<GAMEKEY, GAMERESULT> pool(jobs, "match",
                                        [&outcomes](const GAMEKEY& key, const GAMERESULT* result) {
                                            if (result == nullptr || result->failed != 0) {
                                                ++outcomes.failures;
                                            } else {
                                                outcomes.results[key.swapped][key.pair] = *result;
                                            }
                                        });
    for (unsigned pair = 0; pair < pairs; ++pair) {
        const unsigned seed = firstseed + pair;
        pool.start({pair, 0}, [=](int pipeout) { runchild(seed, a, b, threads, pipeout); });
        pool.start({pair, 1}, [=](int pipeout) { runchild(seed, b, a, threads, pipeout); });
    }
    pool.finishall();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    SUMMARY s = summarise(outcomes, pairs);
    int games = 2 * s.pairs;
    double won = games > 0 ? 100.0 * s.gameswon / games : 0;
    std::printf("match: game_pairs %d pairs\n", s.pairs);
    std::printf("match: deals %d deals\n", s.deals);
    std::printf("match: points_per_deal %+.3f points\n", s.mean);
    std::printf("match: points_per_deal_ci_low %+.3f points\n", s.mean - s.halfwidth);
    std::printf("match: points_per_deal_ci_high %+.3f points\n", s.mean + s.halfwidth);
    std::printf("match: games_won %.1f %%\n", won);
    std::printf("match: failed_games %d games\n", outcomes.failures);
    std::printf("match: seconds %.1f s\n", seconds);
    for (const std::string& rule : houserules) {
        std::printf("match: rule %s\n", rule.c_str());
    }
    std::printf("match: %s vs %s: %d game pairs, points per deal %+.2f (95%% CI %+.2f..%+.2f), "
                "games won %.0f%%\n",
                argv[1], argv[2], s.pairs, s.mean, s.mean - s.halfwidth, s.mean + s.halfwidth, won);
    return outcomes.failures == 0 ? 0 : 1;
}
