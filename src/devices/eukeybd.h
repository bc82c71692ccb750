// The keyboard: the timer hook that moves keys into the program's own queue
// of 99, the hot keys it runs, and the readers' side of the queue.
#pragma once

extern int keybuffer[100];
extern signed char keybufferindex;

// Key codes the hook makes itself.
constexpr int altspacekey = -1;
constexpr int ctrlspacekey = -2;

void enablekeybuffering();
void disablekeybuffering();
void bufferkey();
void dummyprintscreen();
void dummycontrolbreak();
int getkey(int function);
int removekey();
void clear_keyboard();
void checkhotkeys();
[[noreturn]] void goodbye();
