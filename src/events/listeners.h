// The game's own listeners: the history recorder, the expert's memory of
// the deal and /explain, in that order, each hearing the events it keeps.
#pragma once

// Replaces whatever listened before.
void listentogame();
