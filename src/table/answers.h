// The answers a seat may give to the question in front of it, on a table
// as it stands: 0 and 1 for no and yes; in round two a suit (or no trump
// under /notrump), or -1 for a pass where one is allowed; a card of the
// hand, following suit in play where the hand can.
#pragma once

#include <vector>

#include "table/asking.h"
#include "table/table.h"

std::vector<signed char> legalanswers(const TABLE& at, const ASKED& question);
