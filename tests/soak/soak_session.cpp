#include "soak/soak_session.h"

#include <malloc.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/exit.h"
#include "platform/headless.h"
#include "platform/speaker.h"
#include "soak/monkey.h"
#include "soak/soak_folder.h"
#include "soak/soak_game.h"
#include "soak/soak_stop.h"
#include "soak/soak_watch.h"
#include "support/config_file.h"
#include "support/game_checker.h"
#include "support/game_state.h"
#include "support/program_run.h"

namespace {

volatile sig_atomic_t finishasked = 0;

// For a run played alone: how many games, how often its figure is printed,
// and whether it keeps a history.
SESSIONALONE alone;

void onfinish(int) {
    finishasked = 1;
}

void catchfinish() {
    struct sigaction action {};
    action.sa_handler = onfinish;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, nullptr);
}

// One run of the program, game after game until it is asked to finish; a
// stray click can still answer the play-again question with No, and then
// the next run starts in the same process, as the player would start the
// game again. Gives whether the run kept the rules.
bool playrun(unsigned seed, SESSIONTALLY* tally) {
    headless_start();
    machine_set_exit_handler(throwmachineexit);
    GameChecker checker;
    Monkey monkey(seed, 1);
    long waits = 0;
    int games = 0;
    headless_on_wait([&] {
        if (checker.counts.games != games) {
            games = checker.counts.games;
            waits = 0;
            // The headless machine records every tone for the tests to
            // hear; that record is the machine's, not the game's memory.
            speaker_clear_recording();
            const int played = tally->games + games;
            if (played == sessionmark) {
                tally->peakrssat1000kb = peakrsskb();
            }
            if (alone.every > 0 && played % alone.every == 0) {
                std::printf(
                    "session: peak RSS %ld kB, heap in use %zu kB of %zu kB after %d games\n",
                    peakrsskb(), mallinfo2().uordblks / 1024, mallinfo2().arena / 1024, played);
                std::fflush(stdout);
            }
            if (alone.games > 0 && played >= alone.games) {
                finishasked = 1;
            }
        }
        if (++waits > waitlimit) {
            throw HANG();
        }
        checker.onwait();
        monkey.playon(finishasked == 0);
        monkey.onwait(checker.counts.games);
    });
    bool kept = true;
    try {
        std::vector<std::string> arguments = {"euchre", "--no-options", "--seed",
                                              std::to_string(seed)};
        if (alone.history) {
            arguments.insert(arguments.end(), {"--history", "history.sqlite3"});
        } else {
            arguments.push_back("--no-history");
        }
        RUNRESULT run = runeuchre(arguments);
        if (!run.exited || run.status != 0) {
            std::printf("session %u: the program ended with status %d\n", seed, run.status);
            kept = false;
        }
    } catch (const GameFault& fault) {
        std::printf("session %u, game %d: %s\n", seed, checker.counts.games + 1, fault.what());
        kept = false;
    }
    tally->games += checker.counts.games;
    headless_stop();
    reset_game_state();
    return kept;
}

void playgames(unsigned seed, SESSIONTALLY* tally) {
    writeconfigfile("EUCHRE.CFG", 9, "SOAK");
    for (unsigned run = seed; finishasked == 0; ++run) {
        if (!playrun(run, tally)) {
            tally->violations++;
            break;
        }
    }
    tally->peakrssatendkb = peakrsskb();
}

[[noreturn]] void runsession(const std::filesystem::path& folder, unsigned seed, int pipeout) {
    defaultstopsignals();
    catchfinish();
    enterfolder(folder / "session");
    SESSIONTALLY tally;
    playgames(seed, &tally);
    std::fflush(stdout);
    leavefolder(folder / "session");
    const bool sent = write(pipeout, &tally, sizeof tally) == static_cast<ssize_t>(sizeof tally);
    _exit(sent ? 0 : 3);
}

} // namespace

bool playalone(const std::filesystem::path& folder, unsigned seed, const SESSIONALONE& how) {
    alone = how;
    enterfolder(folder / "session");
    SESSIONTALLY tally;
    playgames(seed, &tally);
    leavefolder(folder / "session");
    std::printf("session: %d games, %d violations, peak RSS %ld kB at the end\n", tally.games,
                tally.violations, tally.peakrssatendkb);
    return tally.violations == 0;
}

Session::Session(const std::filesystem::path& folder, unsigned seed) {
    int ends[2];
    if (pipe(ends) != 0) {
        std::perror("soak: pipe");
        std::exit(2);
    }
    std::fflush(stdout);
    child = fork();
    if (child < 0) {
        std::perror("soak: fork");
        std::exit(2);
    }
    if (child == 0) {
        close(ends[0]);
        runsession(folder, seed, ends[1]);
    }
    close(ends[1]);
    pipein = ends[0];
}

bool Session::finish(SESSIONTALLY* tally) {
    kill(child, SIGUSR1);
    ssize_t got = 0;
    do {
        got = read(pipein, tally, sizeof *tally);
    } while (got < 0 && errno == EINTR);
    close(pipein);
    // The one-game runs' waits may already have reaped it.
    waitpid(child, nullptr, 0);
    return got == static_cast<ssize_t>(sizeof *tally);
}

void Session::end() {
    kill(child, SIGKILL);
    close(pipein);
    waitpid(child, nullptr, 0);
}
