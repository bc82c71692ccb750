#include "soak/soak_game.h"

#include <sys/resource.h>

#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cards/euchre.h"
#include "devices/euscreen.h"
#include "expert/explay.h"
#include "history/historyreplay.h"
#include "history/historystore.h"
#include "platform/exit.h"
#include "platform/headless.h"
#include "soak/monkey.h"
#include "soak/soak_watch.h"
#include "support/config_file.h"
#include "support/game_checker.h"
#include "support/game_state.h"
#include "support/program_run.h"

namespace {

constexpr unsigned expertshare = 10;

// The house rules by seed: one run in houseruleshare plays by them, in
// turn each rule alone and then all of them together (in capitals: any
// letter case will do); the cycle runs on every seventh seed, so that it
// falls across the other switches' shares.
const char* const houserules[] = {"/canadian", "/defend", "/farmer", "/notrump",
                                  "/CANADIAN /DEFEND /FARMER /NOTRUMP"};
constexpr unsigned houseruleshare = 3;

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
    const unsigned rules = seed / 7 % (std::size(houserules) * houseruleshare);
    if (rules < std::size(houserules)) {
        std::istringstream words(houserules[rules]);
        for (std::string word; words >> word;) {
            arguments.push_back(word);
        }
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

} // namespace

TALLY playseed(unsigned seed) {
    TALLY tally = playone(seed);
    try {
        replayrecorded(seed, &tally);
    } catch (const GameFault& fault) {
        std::printf("seed %u: replay: %s\n", seed, fault.what());
        tally.violations++;
    }
    tally.peakrsskb = peakrsskb();
    return tally;
}

long peakrsskb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
