// The trump suit of a hand played with no trump (/notrump): no suit is
// trump, the jacks rank in their own suits between ten and queen, and the
// led suit takes every trick. A header of its own, so that code which keeps
// away from the game's records can know it.
#pragma once

constexpr signed char notrump = 4;
