// The classic computer seats' play in the expert's terms, worked from card
// numbers alone, so that the expert can play out the seats after it in a
// sampled deal without touching the table. The bids are the game's own
// classic bidder (logic/eulogic.h).
#pragma once

#include <vector>

// The value a card has under the trump suit in the classic hand judgement:
// 0..5 for plain cards, 6..12 for trumps.
int classicvalue(signed char cardnum, int trumpsuit);

// 0 pass, 1 order up, 2 go alone, for the turned-up card.
int classicturnedup(const std::vector<signed char>& hand, signed char upcard, int seat, int dealer,
                    int teampoints, int target);

// 0 pass, 1 make, 2 go alone in the second round, with the suit chosen;
// no trump too where the house rule allows it.
int classicothertrump(const std::vector<signed char>& hand, int turnedsuit, int teampoints,
                      int target, int* suit, bool notrumpallowed = false);

// The dealer's discard: the lowest card.
signed char classicdiscard(const std::vector<signed char>& hand, int trumpsuit);
// The partner's best card for a lone player: the highest card.
signed char classicbestcard(const std::vector<signed char>& hand, int trumpsuit);
