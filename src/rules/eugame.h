// One game: the hand sequence and the two bidding rounds.
#pragma once

void letthegamebegin();
void decideonturnedupcard(signed char dealer);
void decideonothertrumps(signed char dealer);
// With /farmer, the first seat from the dealer's left with a farmer's hand
// that wants to trades it with the kitty.
void offerfarmershand(signed char dealer);

// The seat after seat going clockwise round the table: 0 after 3.
signed char nextseat(signed char seat);
