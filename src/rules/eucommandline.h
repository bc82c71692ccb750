// What the run was asked for: the options file, then the command line over
// it, read before anything is drawn. The switches among the words are
// applied later, by applyswitches.
#pragma once

#include <vector>

#include "rules/euoptions.h"
#include "rules/euoptionsfile.h"

// Every word the run was given, the options file's ahead of the command
// line's, in the argv form that the switches and the history read; the
// options point into it.
struct STARTWORDS {
    std::vector<OPTIONSLINE> file;
    std::vector<char*> argv; // the program's name first, a null pointer last
    int argc() const { return static_cast<int>(argv.size()) - 1; }
};

// What readlinuxoptions returns when the game is to run; anything else is
// the exit status after --help or --version (0, or 1 when the text could not
// be written), or after a line on standard error (2: the command line or the
// options file is wrong).
constexpr int runthegame = -1;

int readlinuxoptions(int argc, char** argv, LINUXOPTIONS* options, STARTWORDS* words);
