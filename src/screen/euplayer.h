// Player names: the human's name entry, the computer seats' names, the name
// tags and the score board.
#pragma once

// The table the computer seats' names are drawn from.
constexpr int computernamecount = 55;
extern const char* const computernames[computernamecount];

void getplayernames();
void gethumanplayername(signed char* playername);
void displayscore();
void displayplayernames(signed char playernumber);
