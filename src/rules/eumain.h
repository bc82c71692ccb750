// Program entry: start-up in its fixed order, the game loop, the single way
// out, and the end-of-game question.
#pragma once

// The program's main; src/main.cpp only forwards to it.
int euchremain(int argc, char** argv);

void getindosflag();
[[noreturn]] void abortprogram(const char* message);
signed char playagain();

// Applies the DOS-style switches ("/nosound", ...) found in argv.
void applyswitches(int argc, char** argv);
// True for an argument that applyswitches acts on.
bool isswitch(const char* argument);

// The byte the timer hook checks before touching the console services.
extern const signed char* indos;

// Thrown by goodbye() and caught where main saved its context: the quit key
// abandons whatever runs, from any depth of nested ticks.
struct JUMPVALUE {
    int value;
};
// 1 once main has saved its context; goodbye() needs it.
extern signed char jumper;
