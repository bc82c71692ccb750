// A stored hand's par: what the four hands as they stood at the first lead
// (the deal as it was bid, the cards laid away and passed) score with every
// card open and best play on both sides, found by the exact solver.
#pragma once

#include "history/historyrecord.h"

// Points for the player's team (seats 1 and 3) minus the others'; false
// when the record does not hold a whole hand to solve.
bool parofhand(const HISTORYHAND& hand, int* points);
