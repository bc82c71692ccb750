// The soak run: whole games on the headless machine, each in a child process
// of its own (several at once), played by a monkey while the game checker watches every wait.
// Prints one line:  soak: G games, H hands, T tricks, V violations, C crashes
// and exits non-zero when V or C is not 0. A failing seed is printed so that
// it can be replayed with --seed S --games 1. Every game is recorded in a
// history file and then replayed headless, and must give the same tricks,
// points and final score as the record and as the game itself.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cards/euchre.h"
#include "devices/euscreen.h"
#include "expert/explay.h"
#include "history/historyreplay.h"
#include "history/historystore.h"
#include "platform/exit.h"
#include "platform/headless.h"
#include "rules/eumain.h"
#include "soak/monkey.h"
#include "support/child_pool.h"
#include "support/config_file.h"
#include "support/game_checker.h"
#include "support/game_state.h"
#include "support/program_run.h"

namespace {

// A run that waits this often without ending is stuck.
constexpr long waitlimit = 4'000'000;
constexpr unsigned expertshare = 10;

struct TALLY {
    int games = 0;
    int hands = 0;
    int tricks = 0;
    int violations = 0;
};

struct HANG : GameFault {
    HANG() : GameFault("the program kept waiting without end") {}
};

class TrickCounter {
  public:
    void onwait() {
        const int now = score[0].tricks + score[1].tricks;
        if (now > last) {
            tricks += now - last;
        }
        last = now;
    }
    int tricks = 0;

  private:
    int last = 0;
};

// The switches for a seed: every third run sticks the dealer, every fourth
// plays to a target of its own, 1 to 99 in turn across the seeds, and every
// third (another third) says what happened, so that its balloons and boxes
// meet the monkey's keys and clicks too. One game in expertshare is played
// by the expert computer seats.
std::vector<std::string> argumentsfor(unsigned seed) {
    std::vector<std::string> arguments = {
        "euchre", "--no-options", "--seed", std::to_string(seed), "--history", "history.sqlite3"};
    if (seed % 3 == 0) {
        arguments.push_back("/stick");
    }
    if (seed % 3 == 1) {
        arguments.push_back("/explain");
    }
    if (seed % 4 == 0) {
        arguments.push_back("--points=" + std::to_string(1 + seed / 4 % 99));
    }
    if (seed % expertshare == 0) {
        arguments.push_back("/expert");
    }
    return arguments;
}

TALLY playone(unsigned seed) {
    headless_start();
    machine_set_exit_handler(throwmachineexit);
    writeconfigfile("EUCHRE.CFG", 9, "SOAK");
    GameChecker checker;
    TrickCounter counter;
    Monkey monkey(seed, 1);
    long waits = 0;
    headless_on_wait([&] {
        if (++waits > waitlimit) {
            throw HANG();
        }
        checker.onwait();
        counter.onwait();
        monkey.onwait(checker.counts.games);
    });
    TALLY tally;
    // The soak checks the rules, not the strength: a few samples a decision
    // keep the expert's games as short as the sanitizers allow.
    expertsettings = EXPERTSETTINGS{12, 8, 10};
    try {
        RUNRESULT run = runeuchre(argumentsfor(seed));
        if (!run.exited) {
            std::printf("seed %u: the program returned instead of ending\n", seed);
            tally.violations++;
        } else if (run.status != 0) {
            std::printf("seed %u: exit status %d\n", seed, run.status);
            tally.violations++;
        }
    } catch (const GameFault& fault) {
        std::printf("seed %u: %s\n", seed, fault.what());
        tally.violations++;
    }
    tally.games = checker.counts.games;
    tally.hands = checker.counts.hands;
    tally.tricks = counter.tricks;
    return tally;
}

std::vector<HISTORYGAME> recordedgames(unsigned seed, int* violations) {
    HistoryStore store;
    std::vector<HISTORYGAME> listed;
    std::vector<HISTORYGAME> games;
    if (!store.open("history.sqlite3", HistoryStore::ACCESS::read) ||
        !store.recentgames(1000, &listed)) {
        std::printf("seed %u: the history cannot be read: %s\n", seed, store.error().c_str());
        (*violations)++;
        return games;
    }
    for (auto game = listed.rbegin(); game != listed.rend(); ++game) {
        HISTORYGAME whole;
        if (store.readgame(game->id, &whole)) {
            games.push_back(whole);
        }
    }
    return games;
}

bool samereplay(const HISTORYGAME& game, const REPLAYRESULT& result) {
    int tricks = 0;
    for (const HISTORYHAND& hand : game.hands) {
        tricks += hand.tricks[0] + hand.tricks[1];
    }
    return !result.diverged && result.hands == static_cast<int>(game.hands.size()) &&
           result.tricks == tricks && result.score[0] == game.score[0] &&
           result.score[1] == game.score[1];
}

// Every recorded game played again from its record; together they must
// hold every hand and trick the run played, ending on its final score.
void replayrecorded(unsigned seed, TALLY* tally) {
    const int finalscore[2] = {score[0].points, score[1].points};
    std::vector<HISTORYGAME> games = recordedgames(seed, &tally->violations);
    int hands = 0;
    int tricks = 0;
    for (const HISTORYGAME& game : games) {
        headless_stop();
        reset_game_state();
        headless_start();
        readconfiguration();
        long waits = 0;
        headless_on_wait([&] {
            if (++waits > waitlimit) {
                throw HANG();
            }
        });
        REPLAYRESULT result = replaygame(game);
        if (!samereplay(game, result)) {
            std::printf("seed %u: game %lld replays as %d hands, %d tricks, %d-%d: %s\n", seed,
                        static_cast<long long>(game.id), result.hands, result.tricks,
                        result.score[0], result.score[1], result.message.c_str());
            tally->violations++;
        }
        hands += result.hands;
        tricks += result.tricks;
    }
    bool whole = static_cast<int>(games.size()) == tally->games && hands == tally->hands &&
                 tricks == tally->tricks;
    if (!games.empty() &&
        (games.back().score[0] != finalscore[0] || games.back().score[1] != finalscore[1])) {
        whole = false;
    }
    if (!whole) {
        std::printf("seed %u: the history holds %zu games, %d hands, %d tricks of %d, %d, %d\n",
                    seed, games.size(), hands, tricks, tally->games, tally->hands, tally->tricks);
        tally->violations++;
    }
}

// The child plays in a folder of its own and sends its tally up the pipe.
void runchild(unsigned seed, int pipeout) {
    auto folder =
        std::filesystem::temp_directory_path() / ("euchre-soak-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    TALLY tally = playone(seed);
    try {
        replayrecorded(seed, &tally);
    } catch (const GameFault& fault) {
        std::printf("seed %u: replay: %s\n", seed, fault.what());
        tally.violations++;
    }
    std::fflush(stdout);
    std::filesystem::current_path("/");
    std::filesystem::remove_all(folder);
    if (write(pipeout, &tally, sizeof tally) != static_cast<ssize_t>(sizeof tally)) {
        _exit(3);
    }
    _exit(0);
}

unsigned numberafter(int& n, int argc, char** argv) {
    if (n + 1 >= argc) {
        std::fprintf(stderr, "soak: %s needs a number\n", argv[n]);
        std::exit(2);
    }
    return static_cast<unsigned>(std::strtoul(argv[++n], nullptr, 10));
}

} // namespace

int main(int argc, char** argv) {
    unsigned games = 20000;
    unsigned firstseed = 1;
    int jobs = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    for (int n = 1; n < argc; ++n) {
        if (std::strcmp(argv[n], "--games") == 0) {
            games = numberafter(n, argc, argv);
        } else if (std::strcmp(argv[n], "--jobs") == 0) {
            jobs = static_cast<int>(numberafter(n, argc, argv));
        } else if (std::strcmp(argv[n], "--seed") == 0) {
            firstseed = numberafter(n, argc, argv);
        } else {
            std::fprintf(stderr, "usage: %s [--games N] [--seed FIRST] [--jobs J]\n", argv[0]);
            return 2;
        }
    }
    TALLY total;
    int crashes = 0;
    ChildPool<unsigned, TALLY> pool(jobs, "soak", [&](unsigned seed, const TALLY* tally) {
        if (tally == nullptr) {
            std::printf("seed %u: the run crashed\n", seed);
            crashes++;
            return;
        }
        total.games += tally->games;
        total.hands += tally->hands;
        total.tricks += tally->tricks;
        total.violations += tally->violations;
    });
    for (unsigned seed = firstseed; seed < firstseed + games; ++seed) {
        pool.start(seed, [seed](int pipeout) { runchild(seed, pipeout); });
    }
    pool.finishall();
    std::printf("soak: %d games, %d hands, %d tricks, %d violations, %d crashes\n", total.games,
                total.hands, total.tricks, total.violations, crashes);
    return total.violations == 0 && crashes == 0 ? 0 : 1;
}
