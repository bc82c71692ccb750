// The Linux options, in one table for the command line and the options
// file, read in the GNU way: long options with "--NAME VALUE" or
// "--NAME=VALUE" and unique abbreviations, -h and -V. The slash switches
// among them are words of their own, kept in their places.
#pragma once

#include <string>
#include <vector>

// What the run does instead of a game, if anything.
enum class HISTORYCOMMAND { none, stats, games, replay, review, resume };

struct LINUXOPTIONS {
    bool seeded;
    unsigned seed;
    signed char points;      // the game's target from --points, 0 for the classic 10
    const char* historyfile; // nullptr: the default place
    bool nohistory;
    HISTORYCOMMAND command;
    const char* statsname; // nullptr: the last player
    long long replayid;
    long long reviewid;
    long long reviewhand;    // 0: every hand
    long long resumeid;      // 0: the newest unfinished game
    const char* optionsfile; // nullptr: the default place
    bool nooptions;
    // Words of the command line that look like switches but are none.
    std::vector<const char*> unknownswitches;
};

// The options file holds settings only: no help, no report, no other file.
enum class WORDSOURCE { commandline, optionsfile };

enum class WORDSREAD { ok, help, version, fault };

// What is wrong with a word, and whether it is one of GNU's own faults,
// which the command line follows with the pointer to --help.
struct OPTIONFAULT {
    std::string message;
    bool gnufault;
};

// Reads words[1] to words[count - 1] onto options, a later word over an
// earlier one. Stops at --help or --version, or at the first fault.
WORDSREAD readoptionwords(int count, char** words, WORDSOURCE source, LINUXOPTIONS* options,
                          OPTIONFAULT* fault);
