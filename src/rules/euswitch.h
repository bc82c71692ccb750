// The command line: the Linux options read before anything is drawn. The
// DOS-style switches are applied later by applyswitches.
#pragma once

// What the run does instead of a game, if anything.
enum class HISTORYCOMMAND { none, stats, games, replay };

struct LINUXOPTIONS {
    bool seeded;
    unsigned seed;
    signed char points;      // the game's target from --points, 0 for the classic 10
    const char* historyfile; // nullptr: the default place
    bool nohistory;
    HISTORYCOMMAND command;
    const char* statsname; // nullptr: the last player
    long long replayid;
};

// What readlinuxoptions returns when the game is to run; anything else is
// the exit status after --help, --version, a bad --seed, a bad --points or a
// bad history option.
constexpr int runthegame = -1;

int readlinuxoptions(int argc, char** argv, LINUXOPTIONS* options);

// Applies the DOS-style switches ("/nosound", ...) found in argv.
void applyswitches(int argc, char** argv);
// True for an argument that applyswitches acts on.
bool isswitch(const char* argument);
