// The command line. The switches only ever move a flag away from its
// default, so their order and repetition do not matter; anything else on the
// line is ignored, as the switches always were.
#include "rules/euswitch.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "cards/euchre.h"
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
    {"/debug", &debug, 1},      {"/nopass", &passbest, 0}, {"/expert", &expertplay, 1},
};

bool sameignoringcase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b))) {
            return false;
        }
    }
    return *a == *b;
}

const char usage[] =
    "Usage: euchre [SWITCH]... [--seed N]\n"
    "Euchre for one player and three computer players, in an 80 x 25 terminal.\n"
    "\n"
    "Switches (whole arguments, in any letter case):\n"
    "  /nosound   no sound effects\n"
    "  /nosort    your hand stays in the order dealt\n"
    "  /noskip    every hand is played to its fifth trick\n"
    "  /debug     the computer players' face-down cards show their rank and suit\n"
    "  /nopass    the partner of a lone player passes no card\n"
    "  /expert    the computer players sample the unseen cards and solve each deal\n"
    "\n"
    "Options:\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --seed N   deal from the fixed seed N (0 to 4294967295)\n"
    "\n"
    "Keys:\n"
    "  Esc                      quit at once\n"
    "  F10                      the about screen\n"
    "  Alt+Space, Ctrl+Space    the boss screen, and back\n"
    "  + and -                  game speed, faster and slower\n"
    "  Tab, Left, Right         the next or previous button or card\n"
    "  Enter, Space             choose; the letter in <> chooses its button at once\n"
    "  letters, Backspace       your name in the name entry\n"
    "  ?                        in a question: the expert's choice, with its worth\n"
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

int badseed() {
    std::fprintf(stderr, "euchre: --seed needs a whole number from 0 to 4294967295\n");
    return 2;
}

} // namespace

int readlinuxoptions(int argc, char** argv, LINUXOPTIONS* options) {
    options->seeded = false;
    for (int n = 1; n < argc; ++n) {
        const char* argument = argv[n];
        if (std::strcmp(argument, "--help") == 0) {
            std::fputs(usage, stdout);
            std::fflush(stdout);
            return 0;
        }
        if (std::strcmp(argument, "--version") == 0) {
            std::printf("euchre %s\n", programversion);
            std::fflush(stdout);
            return 0;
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
