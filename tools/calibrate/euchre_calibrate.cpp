// The calibration of the expert's bidding: duplicate games as the match
// plays them, every bid the seats of style A make recorded with the points
// the expert expected and the points its side then got.
//
//   euchre_calibrate A B [--pairs N] [--seed S] [--jobs J] [--bids FILE]
//
// A and B are expert, pimc, classic or open; A must judge its bids (expert,
// pimc or open). Prints the table, one line a cell, then the totals. With
// --bids, every first-round answer of A's seats, passes too, goes to FILE
// for tools/fit-bidders: the bidder's place (0 the dealer, 1 the first to
// speak, 2 the dealer's partner, 3 the dealer's right), the answer (0 pass,
// 1 order up, 2 alone), the turned-up card and the five cards held.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "calibration.h"
#include "cards/euchre.h"
#include "expert/exbid.h"
#include "expert/expert.h"
#include "expert/exthreads.h"
#include "platform/exit.h"
#include "platform/headless.h"
#include "seatdriver.h"
#include "support/child_pool.h"
#include "support/config_file.h"
#include "support/program_run.h"

namespace {

constexpr int mostbids = 96;

struct GAMEBIDS {
    int count = 0;
    int failed = 1;
    BIDRESULT bids[mostbids];
};

// What the child process has heard of the hand in progress.
struct LISTENER {
    signed char style = expertstyle;
    bool pending = false;
    int side = 0;
    BIDRESULT bid{};
    signed char lastpoints[2] = {0, 0};
    GAMEBIDS game;
};
LISTENER listener;

// Open for appending before the children start, so that each line, written
// whole, lands after the others.
int bidsfile = -1;

void writeanswer(const SEATVIEW& view, int answer) {
    std::string line = std::to_string((view.seat - view.dealer) & 3) + " " +
                       std::to_string(answer) + " " + std::to_string(view.upcard);
    for (int n = 0; n < view.handcount; ++n) {
        line += " " + std::to_string(view.hand[n]);
    }
    line += "\n";
    if (write(bidsfile, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        _exit(4);
    }
}

void heardbid(const SEATVIEW& view, const BIDCHOICE& choice, bool firstround) {
    if (seatstyle[view.seat] != listener.style) {
        return;
    }
    if (bidsfile >= 0 && firstround) {
        writeanswer(view, choice.answer());
    }
    if (choice.answer() == bidpass) {
        return;
    }
    listener.pending = true;
    listener.side = view.seat % 2;
    listener.bid.kind =
        kindofbid(firstround, choice.answer() == bidalone, view.seat == view.dealer);
    listener.bid.position = static_cast<signed char>((view.seat - view.dealer + 3) % 4 + 1);
    listener.bid.expected = static_cast<float>(choice.options.front().points);
}

// At the end of each hand the points of the bid heard in it.
void onhandend() {
    int gained[2] = {score[0].points - listener.lastpoints[0],
                     score[1].points - listener.lastpoints[1]};
    if (gained[0] == 0 && gained[1] == 0) {
        return;
    }
    listener.lastpoints[0] = score[0].points;
    listener.lastpoints[1] = score[1].points;
    if (listener.pending && listener.game.count < mostbids) {
        listener.bid.got =
            static_cast<signed char>(gained[listener.side] - gained[1 - listener.side]);
        listener.game.bids[listener.game.count++] = listener.bid;
    }
    listener.pending = false;
}

void playgame(unsigned seed, signed char even, signed char odd) {
    headless_start();
    machine_set_exit_handler(throwmachineexit);
    writeconfigfile("EUCHRE.CFG", 10, "MATCH");
    for (int seat = 0; seat < 4; ++seat) {
        seatstyle[seat] = seat % 2 == 0 ? even : odd;
    }
    setmatchseed(seed);
    watchbids(heardbid);
    SeatDriver driver;
    headless_on_wait([&] {
        onhandend();
        driver.onwait();
    });
    try {
        // No history: its review would judge the human chair's bids again at
        // each hand's end, and the watcher would hear them as bids made.
        const RUNRESULT run = runeuchre({"euchre", "--no-history", "--seed", std::to_string(seed)});
        listener.game.failed = run.exited && run.status == 0 ? 0 : 1;
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "calibrate: seed %u: %s\n", seed, fault.what());
    }
}

void runchild(unsigned seed, signed char even, signed char odd, int pipeout) {
    // The games already spread over the cores, one process each.
    setexpertthreads(1);
    auto folder =
        std::filesystem::temp_directory_path() / ("euchre-calibrate-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    playgame(seed, even, odd);
    std::filesystem::current_path("/");
    std::filesystem::remove_all(folder);
    const GAMEBIDS& result = listener.game;
    if (write(pipeout, &result, sizeof result) != static_cast<ssize_t>(sizeof result)) {
        _exit(3);
    }
    _exit(0);
}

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

// A whole number from least to most, else the usage error.
bool numberof(const char* text, unsigned least, unsigned long most, unsigned* value) {
    char* end = nullptr;
    errno = 0;
    unsigned long read = std::strtoul(text, &end, 10);
    if (text[0] < '0' || text[0] > '9' || *end != '\0' || errno == ERANGE || read < least ||
        read > most) {
        return false;
    }
    *value = static_cast<unsigned>(read);
    return true;
}

int usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s A B [--pairs N] [--seed S] [--jobs J] [--bids FILE]\n"
                 "  A: expert, pimc or open; B: classic, expert, open or pimc\n",
                 program);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    signed char a = 0;
    signed char b = 0;
    if (argc < 3 || !styleof(argv[1], &a) || !styleof(argv[2], &b) || a == classicstyle) {
        return usage(argv[0]);
    }
    unsigned pairs = 200;
    unsigned firstseed = 1;
    unsigned jobs = static_cast<unsigned>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    for (int n = 3; n < argc; n += 2) {
        if (std::strcmp(argv[n], "--bids") == 0 && n + 1 < argc && bidsfile < 0) {
            bidsfile = open(argv[n + 1], O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
            if (bidsfile < 0) {
                std::fprintf(stderr, "calibrate: %s: %s\n", argv[n + 1], std::strerror(errno));
                return 1;
            }
            continue;
        }
        unsigned* target = std::strcmp(argv[n], "--pairs") == 0  ? &pairs
                           : std::strcmp(argv[n], "--seed") == 0 ? &firstseed
                           : std::strcmp(argv[n], "--jobs") == 0 ? &jobs
                                                                 : nullptr;
        // Any seed the match takes; a million pairs or jobs at most.
        unsigned least = target == &firstseed ? 0 : 1;
        unsigned long most = target == &firstseed ? UINT_MAX : 1000000;
        if (target == nullptr || n + 1 >= argc || !numberof(argv[n + 1], least, most, target)) {
            return usage(argv[0]);
        }
    }
    listener.style = a;
    CalibrationTable table;
    int failures = 0;
    ChildPool<unsigned, GAMEBIDS> pool(static_cast<int>(jobs), "calibrate",
                                       [&](const unsigned&, const GAMEBIDS* result) {
                                           if (result == nullptr || result->failed != 0) {
                                               ++failures;
                                               return;
                                           }
                                           for (int n = 0; n < result->count; ++n) {
                                               table.add(result->bids[n]);
                                           }
                                       });
    for (unsigned pair = 0; pair < pairs; ++pair) {
        const unsigned seed = firstseed + pair;
        pool.start(2 * pair, [=](int pipeout) { runchild(seed, a, b, pipeout); });
        pool.start(2 * pair + 1, [=](int pipeout) { runchild(seed, b, a, pipeout); });
    }
    pool.finishall();
    std::printf("calibrate: %s's bids against %s, %u game pairs from seed %u\n", argv[1], argv[2],
                pairs, firstseed);
    table.print(stdout, 100, 0.05);
    std::printf("calibrate: failed_games %d games\n", failures);
    return failures == 0 ? 0 : 1;
}
