// Program entry: start-up in its fixed order, the game loop, the single way
// out, and the end-of-game question.
#pragma once

// The program's main; src/main.cpp only forwards to it.
int euchremain(int argc, char** argv);

void getindosflag();
[[noreturn]] void abortprogram(const char* message);
signed char playagain();

// Gives the keyboard the screens its hot keys open and the mouse's clicks.
void registerhotkeys();

// 1 once main has saved its context; goodbye() needs it.
extern signed char jumper;
