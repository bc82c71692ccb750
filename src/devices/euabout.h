// The about screen, shown at start-up and on F10.
#pragma once

void displayaboutscreen();
