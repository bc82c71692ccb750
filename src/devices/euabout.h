// The about screen, shown at start-up and on F10.
#pragma once

// 1 while the about screen is open; a second request returns at once.
extern signed char functionactive;

// Shows the about screen until it is closed, then puts the table back.
void displayaboutscreen();
