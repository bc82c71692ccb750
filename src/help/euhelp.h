// The help screen on F1: the rules, the table and the keys, page by page,
// over the game, which it puts back exactly as it was.
#pragma once

// A request while the help is open returns at once.
void displayhelpscreen();
