// The command line: the Linux options read before anything is drawn. The
// DOS-style switches are applied later by applyswitches (eumain.h).
#pragma once

struct LINUXOPTIONS {
    bool seeded;
    unsigned seed;
    signed char points; // the game's target from --points, 0 for the classic 10
};

// What readlinuxoptions returns when the game is to run; anything else is
// the exit status after --help, --version, a bad --seed or a bad --points.
constexpr int runthegame = -1;

int readlinuxoptions(int argc, char** argv, LINUXOPTIONS* options);
