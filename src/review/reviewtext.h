// The review of a stored hand as lines of plain text, no wider than 76
// columns: the deal (four hands and the turned-up card), each of the
// player's decisions with its worth, the best answer and its worth and the
// cost, then the par and the hand's total cost. A hand stored before
// decisions were weighed shows its decisions without worths, and says so.
#pragma once

#include <string>
#include <vector>

#include "history/historyrecord.h"

// What a decision cost: the best answer's worth less the given one's,
// never below nothing.
double costof(const HISTORYDECISION& decision);

// The question ("Bid, round 1", "Trick 3"), and the answer given or the best
// one as the hint names it ("Pass", "Order", "Clubs alone", "KH"); a dealer
// picks the turned-up card up.
std::string questionname(const HISTORYDECISION& decision);
std::string answername(const HISTORYDECISION& decision, bool best, bool dealing);

// A hand still in play shows the player's cards alone, and no par.
std::vector<std::string> reviewlines(const HISTORYGAME& game, const HISTORYHAND& hand,
                                     bool othershidden = false);
