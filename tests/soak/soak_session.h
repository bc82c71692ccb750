// Beside the one-game runs, one program run plays game after game, as a
// player who always says yes to another game: its peak resident set after
// its thousandth game and at its end shows whether the game's memory grows
// from game to game, which a process that plays one game cannot show.
#pragma once

#include <sys/types.h>

#include <filesystem>

struct SESSIONTALLY {
    int games = 0;
    int violations = 0;
    // Kilobytes; 0 at a thousand when fewer games were played.
    long peakrssat1000kb = 0;
    long peakrssatendkb = 0;
};

constexpr int sessionmark = 1000;

struct SESSIONALONE {
    int games = 0;
    int every = 0;
    bool history = true;
};

// The run alone, in the foreground, for the given number of games, printing
// its peak resident set every so many: to see where its memory grows.
bool playalone(const std::filesystem::path& folder, unsigned seed, const SESSIONALONE& how);

class Session {
  public:
    // Starts the run in a child that plays in a folder inside folder.
    Session(const std::filesystem::path& folder, unsigned seed);
    // Asks the run to end after the game it is playing; false when it crashed.
    bool finish(SESSIONTALLY* tally);
    // Ends it at once, for a soak that is stopped.
    void end();

  private:
    pid_t child = -1;
    int pipein = -1;
};
