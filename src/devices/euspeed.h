// The game speed: the speed bar, its steps, and the paced pause.
#pragma once

// Draws the speed bar on the top line, the current speed marked.
void displayspeedbar();
void increasespeed();
void decreasespeed();
// Pauses dur milliseconds for each step below the fastest speed.
void wait(unsigned dur);
// Run at every paced pause, before it; when it answers true the pause is
// left out. A replay watches its keys there; null the rest of the time.
using pacehook = bool (*)();
void setpacehook(pacehook hook);
// While on, every paced pause, and the pauses made longer to be read, are
// left out: the game is being played again up to a question.
void leaveoutpauses(bool on);
bool pausesleftout();
