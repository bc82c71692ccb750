// Where the history lives, and the plain-text reports that need no terminal.
#pragma once

#include <string>
#include <vector>

#include "history/historystore.h"

// $XDG_DATA_HOME/euchre/history.sqlite3, or ~/.local/share/euchre/ when the
// variable is unset or not an absolute path. Empty when no home is known.
std::string historydefaultpath();
// Makes the folders above path that are missing, each with mode 0700.
bool historymakefolders(const std::string& path, std::string* problem);

// The statistics as the F3 box and --stats show them.
std::vector<std::string> statisticslines(const std::string& name, const HISTORYSTATS& stats);
// One line of --games: number, start, player, score, the points played to,
// seed and switches.
std::string gameline(const HISTORYGAME& game);

// --stats and --games: standard output, exit status 0; a file that cannot be
// read, or is not a history, gives a line on standard error and status 1.
int printstatistics(const std::string& path, const std::string& name);
int printgames(const std::string& path);
