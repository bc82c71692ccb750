// The command line. The five switches only ever move a flag away from its
// default, so their order and repetition do not matter; anything else on the
// line is ignored, as the switches always were.
#include "rules/euswitch.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cards/euchre.h"
#include "explain/euexplain.h"
#include "rules/eumain.h"
#include "screen/eutitle.h"

namespace {

struct SWITCH {
    const char* name;
    signed char* flag;
    signed char value;
};

const SWITCH switches[] = {
    {"/nosound", &sound_ok, 0}, {"/nosort", &sortok, 0},   {"/noskip", &skipok, 0},
    {"/debug", &debug, 1},      {"/nopass", &passbest, 0}, {"/stick", &stickdealer, 1},
    {"/explain", &explain, 1},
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
    "Usage: euchre [SWITCH]... [--seed N] [--points N]\n"
    "Euchre for one player and three computer players, in an 80 x 25 or 80 x 24 terminal.\n"
    "\n"
    "Switches (whole arguments, in any letter case):\n"
    "  /nosound   no sound effects\n"
    "  /nosort    your hand stays in the order dealt\n"
    "  /noskip    every hand is played to its fifth trick\n"
    "  /debug     the computer players' face-down cards show their rank and suit\n"
    "  /nopass    the partner of a lone player passes no card\n"
    "  /stick     stick the dealer: when all pass twice, the dealer must name trump\n"
    "  /explain   the table says what just happened (for newcomers)\n"
    "\n"
    "Options:\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --seed N   deal from the fixed seed N (0 to 4294967295)\n"
    "  --points N play each game to N points (1 to 99; the classic game is 10)\n"
    "\n"
    "Keys:\n"
    "  Esc                      quit at once\n"
    "  F1                       help: the rules, the table and every key\n"
    "  F10                      the about screen\n"
    "  Alt+Space, Ctrl+Space    the boss screen, and back\n"
    "  + and -                  game speed, faster and slower\n"
    "  Tab, Left, Right         the next or previous button or card\n"
    "  Enter, Space             choose; the letter in <> chooses its button at once\n"
    "  letters, Backspace       your name in the name entry\n"
    "\n"
    "Files:\n"
    "  EUCHRE.CFG   in the current folder: the game speed and the last player's name\n";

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

} // namespace

int readlinuxoptions(int argc, char** argv, LINUXOPTIONS* options) {
    options->seeded = false;
    options->points = 0;
    for (int n = 1; n < argc; ++n) {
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

void applyswitches(int argc, char** argv) {
    for (int n = 1; n < argc; ++n) {
        for (const SWITCH& s : switches) {
            if (sameignoringcase(argv[n], s.name)) {
                *s.flag = s.value;
            }
        }
    }
}
