// Puts every game global back to the value it has when the process starts,
// so that euchremain can be run again and again in one test process.
#pragma once

void reset_game_state();
