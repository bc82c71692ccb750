// Player names: the human's name entry, the computer seats' names, the name
// tags and the score board.
#pragma once

// The table the computer seats' names are drawn from.
constexpr int computernamecount = 55;
extern const char* const computernames[computernamecount];

// Asks the human's name and gives the computer seats three different names, none the human's.
void getplayernames();
// The name entry under the title box, offering the last player's name and
// keeping the new one for EUCHRE.CFG.
void gethumanplayername(signed char* playername);
// Whether the name entry is waiting for the name.
bool nameentryopen();
// Both teams' tricks and points, on the score boards at the top corners.
void displayscore();
// Prints a seat's name tag beside its hand.
void displayplayernames(signed char playernumber);
