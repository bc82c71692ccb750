// The DOS-style switches ("/nosound", ...): whole words in any letter case,
// applied once the about screen has gone. A word that looks like a switch
// but is none is ignored, as it always was, and named after the game.
#pragma once

#include <string>

// Applies the switches found in argv.
void applyswitches(int argc, char** argv);
// True for an argument that applyswitches acts on.
bool isswitch(const char* argument);

// "; did you mean /expert?" when a known switch is a slip or two away from
// word, else empty.
std::string switchsuggestion(const char* word);

// Keeps an unknown switch to be named on standard error once the terminal
// is given back; forgetunknownswitches starts a new list.
void noteunknownswitch(const char* word);
void forgetunknownswitches();
