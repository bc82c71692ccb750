// The keyboard: the timer hook that moves keys into the program's own queue
// of 99, the hot keys it runs, and the readers' side of the queue.
#pragma once

#include "platform/machine.h"

extern int keybuffer[100];
extern signed char keybufferindex;

// The handlers found on the four vectors when ours went in.
extern interrupt_handler timerservice;
extern interrupt_handler printscreen;
extern interrupt_handler controlc;
extern interrupt_handler controlbreak;
// 1 while our handlers stand on the four vectors.
extern signed char interruptset;
// 1 while the outermost tick runs the hot functions; nested ticks skip them.
extern signed char interruptactive;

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
// Queues a key behind the pending ones; lost when 99 are pending.
void appendkey(int key);
[[noreturn]] void goodbye();
