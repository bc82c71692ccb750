// The about screen, shown at start-up and on F10.
#pragma once

// Shows the about screen until it is closed, then puts the table back; a
// request while it or a history box shows returns at once.
void displayaboutscreen();
