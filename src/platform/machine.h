// The machine the game runs on: the interrupt vector table, the timer tick,
// the one wait that every delay and every poll goes through, and the clock.
//
// The tick runs cooperatively: whenever the program waits, the machine
// presents the screen, sleeps until the next tick is due or input arrives,
// and then calls whatever handler stands on vector 08h for each due tick. A
// handler that waits itself runs nested ticks the same way. Input that wakes
// a wait with no tick due gets one extra call of the handler at once, so a
// key is answered without waiting for the tick; the platform's own clock
// handler does not count that call, and the ticks keep their deadlines.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/clock.h"

using interrupt_handler = void (*)();

constexpr int timer_vector = 0x08;
constexpr int printscreen_vector = 0x05;
constexpr int ctrlc_vector = 0x23;
constexpr int ctrlbreak_vector = 0x1B;

// The handler on a vector; null for a number out of range.
interrupt_handler getvect(int number);
// Puts a handler on a vector; a number out of range is ignored.
void setvect(int number, interrupt_handler handler);

// One wait: present the screen, sleep until the next tick or input, run the
// ticks that are due.
void machine_idle();
// The millisecond delay; ticks keep running inside it.
void delay(unsigned milliseconds);
// Ticks counted by the platform's own clock handler (the first on 08h).
unsigned long bios_tick_count();
// The tick period of the PC timer: 65536 / 1193182 s.
constexpr std::int64_t tick_numerator_ns = 65536LL * 1000000000LL;
constexpr std::int64_t tick_denominator = 1193182;

// The DOS busy flag: this machine's services never re-enter, so it stays 0.
const signed char* dos_busy_flag();

// Installs the back end, starts its clock and the ticks from the first.
void machine_start(const MachineBackend& backend);
// Back to no backend and power-on state (vectors, clock, console); for tests.
void machine_reset();
