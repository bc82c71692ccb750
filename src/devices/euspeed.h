// The game speed: the speed bar, its steps, and the paced pause.
#pragma once

// Draws the speed bar on the top line, the current speed marked.
void displayspeedbar();
void increasespeed();
void decreasespeed();
// Pauses dur milliseconds for each step below the fastest speed.
void wait(unsigned dur);
