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

// INT 33h: 0 reset and detect (ax 0xFFFF when present, bx buttons), 1 show,
// 2 hide (the driver's hide counter), 3 buttons in bx and position in cx/dx,
// 4 set position from cx/dx.
void mouse_interrupt(MouseRegisters& registers);

// Feeding the driver: a button pressed or released at a text cell (1-based).
void mouse_report(int column, int row, int button, bool pressed);
void mouse_set_present(bool present);
bool mouse_present();
bool mouse_pointer_visible();
void mouse_reset();
