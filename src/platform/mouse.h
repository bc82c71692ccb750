// The mouse driver: functions 0 to 4 of INT 33h over mouse reports from the
// terminal or a script. Positions are in 8 units per text cell. Presses and
// releases are kept apart: each status read (function 3) takes in at most
// one queued button change, so a press and release that arrive together are
// still seen as a press, then a release.
#pragma once

struct MouseRegisters {
    int ax;
    int bx;
    int cx;
    int dx;
};

constexpr int mouse_left = 1;
constexpr int mouse_right = 2;
constexpr int mouse_middle = 4;

// The functions of INT 33h, chosen by ax.
constexpr int mouse_reset_and_detect = 0; // ax 0xFFFF when present, bx buttons
constexpr int mouse_show_pointer = 1;
constexpr int mouse_hide_pointer = 2; // the driver keeps a hide counter
constexpr int mouse_read_status = 3;  // buttons in bx, position in cx/dx
constexpr int mouse_set_position = 4; // from cx/dx
constexpr int mouse_driver_present = 0xFFFF;

void mouse_interrupt(MouseRegisters& registers);

// Feeding the driver: a button pressed or released at a text cell (1-based).
void mouse_report(int column, int row, int button, bool pressed);
void mouse_set_present(bool present);
bool mouse_present();
bool mouse_pointer_visible();
void mouse_reset();
