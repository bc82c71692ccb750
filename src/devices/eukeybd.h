// The keyboard: the timer hook that moves keys into the program's own queue
// of 99, the hot keys registered with it, and the readers' side of the queue.
#pragma once

#include "platform/machine.h"

extern int keybuffer[100];
extern signed char keybufferindex;
// How many keys the queue holds; a key that comes when it is full is lost.
constexpr int keyqueuecapacity = 99;

// The handlers found on the four vectors when ours went in.
extern interrupt_handler timerservice;
extern interrupt_handler printscreen;
extern interrupt_handler controlc;
extern interrupt_handler controlbreak;
// 1 while our handlers stand on the four vectors.
extern signed char interruptset;
// 1 while the outermost tick runs the hot functions; nested ticks skip them.
extern signed char interruptactive;

// Key codes as the queue holds them: a character key is its character, an
// extended key its scan code times 256; the hook makes the two negative ones
// itself.
constexpr int backspacekey = 8;
constexpr int tabkey = 9;
constexpr int enterkey = 13;
constexpr int esckey = 27;
constexpr int spacekey = 32;
constexpr int pluskey = 43;
constexpr int minuskey = 45;
constexpr int f1key = 0x3B00;
constexpr int f10key = 0x4400;
constexpr int f2key = 0x3C00;
constexpr int f3key = 0x3D00;
constexpr int f4key = 0x3E00;
constexpr int leftkey = 0x4B00;
constexpr int rightkey = 0x4D00;
constexpr int altspacekey = -1;
constexpr int ctrlspacekey = -2;

// 1 while a screen takes Esc as an ordinary key, to close itself with; 0
// the rest of the time, when Esc quits.
extern signed char escapequeued;

// Puts our handlers on the timer, print screen and break vectors, keeping the old ones.
void enablekeybuffering();
// Puts the old handlers back.
void disablekeybuffering();
// The timer hook: chains to the old one, then moves a key and runs the hot functions.
void bufferkey();
// Empty handlers for the print screen and break vectors: those keys do nothing.
void dummyprintscreen();
void dummycontrolbreak();
// Function 0 waits for a key and takes it; 1 gives the next key and leaves it, 0 if none.
int getkey(int function);
// Takes the next key off the queue, 0 when it is empty.
int removekey();
// Empties the console's input and the queue.
void clear_keyboard();
// Runs the action of each hot key found in the queue.
void checkhotkeys();

// The hot keys open screens that read keys back through this module, so the
// entry registers them from above: the key's action runs on a tick with the
// queue emptied. A second action for a key replaces the first.
using hotaction = void (*)();
void sethotkey(int key, hotaction action);
// Run on every outermost tick after the hot keys (the mouse's clicks).
void setmousehotfunction(hotaction function);
// Queues a key behind the pending ones; lost when 99 are pending.
void appendkey(int key);

// Thrown by goodbye() and caught where main saved its context: the quit key
// abandons whatever runs, from any depth of nested ticks.
struct JUMPVALUE {
    int value;
};
[[noreturn]] void goodbye();
