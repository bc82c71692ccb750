// The help screen on F1: the rules, the table and the keys, page by page,
// over the game, which it puts back exactly as it was.
#pragma once

// 1 while the help is open; a second request returns at once.
extern signed char helpactive;

void displayhelpscreen();
