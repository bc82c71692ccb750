// The soak run: whole games on the headless machine, each in a child process
// of its own (several at once), played by a monkey while the game checker
// watches every wait. Prints
//   soak: G games, H hands, T tricks, V violations, C crashes
// and exits non-zero when V or C is not 0. A failing seed is printed so that
// it can be replayed with --seed S --games 1. Every game is recorded in a
// history file and then replayed headless, and must give the same tricks,
// points and final score as the record and as the game itself. Beside them
// one run plays game after game for as long as the soak lasts, and the soak
// prints its peak resident set after its thousandth game and at its end.
// With --session G that run plays alone, in the foreground, for G games,
// printing its peak resident set and the heap in use every --every N games
// (with --no-history, without a history file): to see where memory grows.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "soak/soak_folder.h"
#include "soak/soak_game.h"
#include "soak/soak_session.h"
#include "soak/soak_stop.h"
#include "support/child_pool.h"

namespace {

// The child plays in a folder of its own and sends its tally up the pipe.
void runchild(const std::filesystem::path& runfolder, unsigned seed, int pipeout) {
    defaultstopsignals();
    const std::filesystem::path folder = runfolder / ("seed-" + std::to_string(seed));
    enterfolder(folder);
    TALLY tally = playseed(seed);
    std::fflush(stdout);
    leavefolder(folder);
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

void printsession(const SESSIONTALLY& session) {
    std::printf("soak: one run played %d games after one another, %d violations; peak RSS ",
                session.games, session.violations);
    if (session.peakrssat1000kb == 0) {
        std::printf("%ld kB at the end (fewer than %d games)\n", session.peakrssatendkb,
                    sessionmark);
        return;
    }
    const double growth = 100.0 *
                          static_cast<double>(session.peakrssatendkb - session.peakrssat1000kb) /
                          static_cast<double>(session.peakrssat1000kb);
    std::printf("%ld kB after %d games, %ld kB after %d (%+.1f %%)\n", session.peakrssat1000kb,
                sessionmark, session.peakrssatendkb, session.games, growth);
}

} // namespace

int main(int argc, char** argv) {
    unsigned games = 20000;
    unsigned firstseed = 1;
    int jobs = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    SESSIONALONE alone;
    for (int n = 1; n < argc; ++n) {
        if (std::strcmp(argv[n], "--games") == 0) {
            games = numberafter(n, argc, argv);
        } else if (std::strcmp(argv[n], "--jobs") == 0) {
            jobs = static_cast<int>(numberafter(n, argc, argv));
        } else if (std::strcmp(argv[n], "--seed") == 0) {
            firstseed = numberafter(n, argc, argv);
        } else if (std::strcmp(argv[n], "--session") == 0) {
            alone.games = static_cast<int>(numberafter(n, argc, argv));
        } else if (std::strcmp(argv[n], "--every") == 0) {
            alone.every = static_cast<int>(numberafter(n, argc, argv));
        } else if (std::strcmp(argv[n], "--no-history") == 0) {
            alone.history = false;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--games N] [--seed FIRST] [--jobs J]\n"
                         "       %s --session GAMES [--every N] [--no-history] [--seed FIRST]\n",
                         argv[0], argv[0]);
            return 2;
        }
    }
    catchstopsignals();
    SoakFolder folder;
    if (alone.games > 0) {
        return playalone(folder.path(), firstseed, alone) ? 0 : 1;
    }
    Session session(folder.path(), firstseed + games);
    TALLY total;
    int crashes = 0;
    long largestrun = 0;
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
        largestrun = std::max(largestrun, tally->peakrsskb);
    });
    for (unsigned seed = firstseed; seed < firstseed + games && !stoprequested(); ++seed) {
        pool.start(seed, [&folder, seed](int pipeout) { runchild(folder.path(), seed, pipeout); });
    }
    pool.finishall();
    if (stoprequested()) {
        session.end();
        folder.remove();
        dieofstopsignal();
    }
    SESSIONTALLY played;
    if (!session.finish(&played)) {
        std::printf("the run of game after game crashed\n");
        crashes++;
    }
    std::printf("soak: %d games, %d hands, %d tricks, %d violations, %d crashes\n", total.games,
                total.hands, total.tricks, total.violations, crashes);
    printsession(played);
    std::printf("soak: largest peak RSS of a one-game run: %ld kB\n", largestrun);
    return total.violations == 0 && played.violations == 0 && crashes == 0 ? 0 : 1;
}
