// The command line. The switches only ever move a flag away from its
// default, so their order and repetition do not matter; anything else on the
// line is ignored, as the switches always were.
#include "rules/euswitch.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cards/euchre.h"
#include "explain/euexplain.h"
#include "screen/eutitle.h"

namespace {

struct SWITCH {
    const char* name;
    signed char* flag;
    signed char value;
};

const SWITCH switches[] = {
    {"/nosound", &sound_ok, 0}, {"/nosort", &sortok, 0},     {"/noskip", &skipok, 0},
    {"/debug", &debug, 1},      {"/nopass", &passbest, 0},   {"/stick", &stickdealer, 1},
    {"/explain", &explain, 1},  {"/expert", &expertplay, 1}, {"/hidden", &hiddenreplay, 1},
};

// ASCII letters only: the locale is set by then, and some locales fold
// letters otherwise (a Turkish capital I is not the small i).
char asciilower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameignoringcase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (asciilower(*a) != asciilower(*b)) {
            return false;
        }
    }
    return *a == *b;
}

const char usage[] =
    "Usage: euchre [SWITCH]... [--seed N] [--points N] [--history FILE | --no-history]\n"
    "       euchre --stats [NAME] | --games | --replay ID\n"
    "Euchre for one player and three computer players, in an 80 x 25 or 80 x 24 terminal.\n"
    "\n"
    "Switches (whole arguments, in any letter case):\n"
    "  /nosound        no sound effects\n"
    "  /nosort         your hand stays in the order dealt\n"
    "  /noskip         every hand is played to its fifth trick\n"
    "  /debug          the computer players' face-down cards show their rank and suit\n"
    "  /nopass         the partner of a lone player passes no card\n"
    "  /stick          stick the dealer: when all pass twice, the dealer must name trump\n"
    "  /explain        the table says what just happened (for newcomers)\n"
    "  /expert         the computer players sample the unseen cards and solve each deal\n"
    "  /hidden         with --replay: only what you saw, the other hands face down\n"
    "\n"
    "Options:\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and exit\n"
    "  --seed N        deal from the fixed seed N (0 to 4294967295)\n"
    "  --points N      play each game to N points (1 to 99; the classic game is 10)\n"
    "  --history FILE  keep the history of games in FILE\n"
    "  --no-history    keep no history\n"
    "  --stats [NAME]  print the statistics of NAME (the last player) and exit\n"
    "  --games         list the recent games and exit\n"
    "  --replay ID     show game ID of the history as it was played\n"
    "\n"
    "Keys:\n"
    "  Esc                      quit at once\n"
    "  F1                       help: the rules, the table and every key\n"
    "  F2                       the last trick\n"
    "  F3                       your statistics\n"
    "  F10                      the about screen\n"
    "  Alt+Space, Ctrl+Space    the boss screen, and back\n"
    "  + and -                  game speed, faster and slower\n"
    "  Tab, Left, Right         the next or previous button or card\n"
    "  Enter, Space             choose; the letter in <> chooses its button at once\n"
    "  letters, Backspace       your name in the name entry\n"
    "  ?                        in a question: the expert's choice, with its worth\n"
    "\n"
    "Keys of a replay (--replay), every hand face up unless /hidden:\n"
    "  Space                    pause, and go on\n"
    "  Right                    while paused: one play\n"
    "  PgDn, PgUp               the next hand, the hand before\n"
    "  Esc                      leave the replay\n"
    "\n"
    "Files:\n"
    "  EUCHRE.CFG   in the current folder: the game speed and the last player's name\n"
    "  $XDG_DATA_HOME/euchre/history.sqlite3 (~/.local/share/euchre/ when unset):\n"
    "               every hand played, for F2, F3, --stats, --games and --replay\n";

// Digits only, no sign, no blanks, nothing past 32 bits.
bool readseed(const char* digits, unsigned* seed) {
    unsigned long long value = 0;
    if (*digits == '\0') {
        return false;
    }
    for (; *digits != '\0'; ++digits) {
        if (!std::isdigit(static_cast<unsigned char>(*digits))) {
            return false;
        }
        value = value * 10 + static_cast<unsigned>(*digits - '0');
        if (value > 0xFFFFFFFFull) {
            return false;
        }
    }
    *seed = static_cast<unsigned>(value);
    return true;
}

// Text nobody received is a failure: a full disk, a closed output.
int finishoutput() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "euchre: cannot write to standard output: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

// Reports a bad --seed; 2 is the status of a usage error.
int badseed() {
    std::fprintf(stderr, "euchre: --seed needs a whole number from 0 to 4294967295\n");
    return 2;
}

// 1 to 99 in digits only; a score of the target plus 3 still fits a byte.
bool readpoints(const char* digits, signed char* points) {
    unsigned value = 0;
    if (std::strlen(digits) > 2 || !readseed(digits, &value) || value < 1) {
        return false;
    }
    *points = static_cast<signed char>(value);
    return true;
}

// Reports a bad --points; 2 is the status of a usage error.
int badpoints() {
    std::fprintf(stderr, "euchre: --points needs a whole number from 1 to 99\n");
    return 2;
}

// The text after --NAME= or, for --NAME alone, the next argument ("" when
// there is none); nullptr when argv[n] is some other argument.
const char* optionvalue(const char* name, int argc, char** argv, int* n) {
    const char* argument = argv[*n];
    std::size_t length = std::strlen(name);
    if (std::strcmp(argument, name) == 0) {
        return *n + 1 < argc ? argv[++*n] : "";
    }
    if (std::strncmp(argument, name, length) == 0 && argument[length] == '=') {
        return argument + length + 1;
    }
    return nullptr;
}

// Reports a bad history option; 2 is the status of a usage error.
int badoption(const char* message) {
    std::fprintf(stderr, "euchre: %s\n", message);
    return 2;
}

// A name is the next argument unless that is an option or a switch.
const char* optionalname(int* n, int argc, char** argv) {
    if (*n + 1 < argc && argv[*n + 1][0] != '-' && argv[*n + 1][0] != '/') {
        return argv[++*n];
    }
    return nullptr;
}

// A game's id: a whole number from 1 that fits in 32 bits.
bool readgameid(const char* digits, long long* id) {
    unsigned value = 0;
    if (!readseed(digits, &value) || value == 0) {
        return false;
    }
    *id = value;
    return true;
}

constexpr int notahistoryoption = -2;

// notahistoryoption, runthegame when the option was taken, or the exit
// status of a bad one.
int readhistoryoption(int* n, int argc, char** argv, LINUXOPTIONS* options) {
    const char* argument = argv[*n];
    if (std::strcmp(argument, "--no-history") == 0) {
        options->nohistory = true;
    } else if (std::strcmp(argument, "--history") == 0 ||
               std::strncmp(argument, "--history=", 10) == 0) {
        const char* file = argument[9] == '=' ? argument + 10 : *n + 1 < argc ? argv[++*n] : "";
        if (*file == '\0') {
            return badoption("--history needs a file name");
        }
        options->historyfile = file;
    } else if (std::strcmp(argument, "--stats") == 0) {
        options->command = HISTORYCOMMAND::stats;
        options->statsname = optionalname(n, argc, argv);
    } else if (std::strcmp(argument, "--games") == 0) {
        options->command = HISTORYCOMMAND::games;
    } else if (std::strcmp(argument, "--replay") == 0) {
        options->command = HISTORYCOMMAND::replay;
        if (*n + 1 >= argc || !readgameid(argv[++*n], &options->replayid)) {
            return badoption("--replay needs the number of a game, as --games lists them");
        }
    } else {
        return notahistoryoption;
    }
    return runthegame;
}

} // namespace

int readlinuxoptions(int argc, char** argv, LINUXOPTIONS* options) {
    *options = LINUXOPTIONS{};
    for (int n = 1; n < argc; ++n) {
        int history = readhistoryoption(&n, argc, argv, options);
        if (history == runthegame) {
            continue;
        }
        if (history != notahistoryoption) {
            return history;
        }
        const char* argument = argv[n];
        if (std::strcmp(argument, "--help") == 0) {
            std::fputs(usage, stdout);
            return finishoutput();
        }
        if (std::strcmp(argument, "--version") == 0) {
            std::printf("euchre %s\n", programversion);
            return finishoutput();
        }
        const char* seed = nullptr;
        if (std::strcmp(argument, "--seed") == 0) {
            seed = n + 1 < argc ? argv[++n] : "";
        } else if (std::strncmp(argument, "--seed=", 7) == 0) {
            seed = argument + 7;
        }
        if (seed != nullptr) {
            if (!readseed(seed, &options->seed)) {
                return badseed();
            }
            options->seeded = true;
            continue;
        }
        const char* points = optionvalue("--points", argc, argv, &n);
        if (points != nullptr && !readpoints(points, &options->points)) {
            return badpoints();
        }
    }
    return runthegame;
}

bool isswitch(const char* argument) {
    for (const SWITCH& s : switches) {
        if (sameignoringcase(argument, s.name)) {
            return true;
        }
    }
    return false;
}

void applyswitches(int argc, char** argv) {
    for (int n = 1; n < argc; ++n) {
        for (const SWITCH& s : switches) {
            if (sameignoringcase(argv[n], s.name)) {
                *s.flag = s.value;
            }
        }
    }
}
