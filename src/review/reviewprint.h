// --review: a stored game's review as plain text on standard output, no
// terminal needed.
#pragma once

#include <cstdint>
#include <string>

// Every hand of the game, or hand number hand alone (0 for all). Status 0;
// a history that cannot be read, a game or a hand it does not hold, a line
// on standard error and status 1.
int printreview(const std::string& path, std::int64_t id, int hand);
