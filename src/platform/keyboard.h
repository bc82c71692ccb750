// The console keyboard: the DOS input status and input without echo, and the
// BIOS shift state of the key last read. Terminal input and headless scripts
// feed it.
#pragma once

constexpr int shift_ctrl = 4;
constexpr int shift_alt = 8;

// Extended keys arrive as 0 and then one of these scan codes.
constexpr unsigned char scan_f1 = 0x3B; // F1..F10 are 0x3B..0x44
constexpr unsigned char scan_f10 = 0x44;
constexpr unsigned char scan_home = 0x47;
constexpr unsigned char scan_up = 0x48;
constexpr unsigned char scan_pgup = 0x49;
constexpr unsigned char scan_left = 0x4B;
constexpr unsigned char scan_right = 0x4D;
constexpr unsigned char scan_end = 0x4F;
constexpr unsigned char scan_down = 0x50;
constexpr unsigned char scan_pgdn = 0x51;
constexpr unsigned char scan_ins = 0x52;
constexpr unsigned char scan_del = 0x53;

int dos_input_status(); // non-zero while a byte waits (takes in arrived input first)
int dos_read_key();     // the next byte, no echo; 0 when nothing waits
int bios_shift_state(); // shift bits of the key last read

// Feeding the console: fifteen keys wait at most, later ones are dropped;
// Esc is never dropped and is read before every key waiting.
void keyboard_type(unsigned char character, int shift = 0);
void keyboard_type_extended(unsigned char scan);
// Esc, as typed: how a termination signal quits.
void keyboard_type_escape_first();
int keyboard_pending(); // bytes waiting
// While the game is held (the terminal too small to show it) only the quit
// key and the boss keys count; every other waiting key is dropped. True when
// one of those is left.
bool keyboard_keep_quit_and_boss_keys();
void keyboard_reset();
