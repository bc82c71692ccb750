// The game's own listeners: the history recorder, the expert's memory of
// the deal and /explain, in that order, each hearing the events it keeps;
// and /explain's words for the screen (the follow-suit refusal, the trump
// panel's "Alone"), which the screen shows without knowing whose they are.
#pragma once

// Replaces whatever listened before.
void listentogame();
