// One game: the hand sequence and the two bidding rounds.
#pragma once

void letthegamebegin();
// One game from a fresh score, played again from its start on the screen it
// began on each time an answer is taken back (eugame_rewind.cpp).
void playgame();
void decideonturnedupcard(signed char dealer);
void decideonothertrumps(signed char dealer);
// With /farmer, the first seat from the dealer's left with a farmer's hand
// that wants to trades it with the kitty.
void offerfarmershand(signed char dealer);

// The seat after seat going clockwise round the table: 0 after 3.
signed char nextseat(signed char seat);
