// --resume: a game cut off goes on at the question it stopped at, with its
// own switches, points and names, and without the about screen and the
// name entry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/historyrecord.h"

struct RESUMING {
    HISTORYGAME game;
    std::vector<HISTORYANSWER> answers;
    // The game's switches, then /nosound when the command line gives it, in
    // the argv form the switches and the history read.
    std::vector<std::string> words;
    std::vector<char*> argv;
    int argc() const { return static_cast<int>(argv.size()) - 1; }
};

// Reads the game to resume (id, or the newest unfinished one when 0) from
// the history at path; the exit status with a line on standard error when
// it cannot be had (1) or the command line would change its rules (2), or
// runthegame.
int loadforresume(int argc, char** argv, const std::string& path, std::int64_t id,
                  RESUMING* resuming);
// Seats the game's switches, points and names, and has the history go on
// with it: the next game begun plays it again up to its question.
void takeresumedgame(RESUMING& resuming);
