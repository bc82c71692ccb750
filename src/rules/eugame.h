// One game: the hand sequence and the two bidding rounds.
#pragma once

void letthegamebegin();
void decideonturnedupcard(signed char dealer);
void decideonothertrumps(signed char dealer);
