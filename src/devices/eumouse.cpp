// The optional mouse. Every driver call raises inbios so that the timer hook
// stays off the driver while the main flow is using it; without a driver
// every operation does nothing.
#include "devices/eumouse.h"

#include <cstdint>

#include "cards/euchre.h"
#include "platform/machine.h"
#include "platform/mouse.h"

signed char mouseinstalled = 0;

namespace {

constexpr int unitspercell = 8;
constexpr unsigned clickwait = 100;

void callmousedriver(MouseRegisters& registers) {
    inbios++;
    mouse_interrupt(registers);
    inbios--;
}

// Calls a driver function and gives back the registers it answered in.
MouseRegisters callmousedriver(int function, int cx = 0, int dx = 0) {
    MouseRegisters registers{function, 0, cx, dx};
    callmousedriver(registers);
    return registers;
}

// For the calls whose answer nobody reads (show and hide, two around every
// screen write): handing the registers back by value would make the caller
// reload, as one wide read, fields it has just stored one by one, and stall.
void sendmousecommand(int function) {
    MouseRegisters registers{function, 0, 0, 0};
    callmousedriver(registers);
}

// The text cell, counted from 1, of a driver position in units.
int cellof(int units) {
    return static_cast<std::uint16_t>(units + unitspercell) / unitspercell;
}

} // namespace

bool anybutton(const MOUSESTATUS& mouse) {
    return mouse.leftbutton == 1 || mouse.rightbutton == 1;
}

void ismouseinstalled() {
    MouseRegisters registers = callmousedriver(mouse_reset_and_detect);
    mouseinstalled = (registers.ax & 0xFFFF) == mouse_driver_present ? 1 : 0;
    positionmouse(40, 12);
}

void mouseon() {
    if (mouseinstalled) {
        sendmousecommand(mouse_show_pointer);
    }
}

void mouseoff() {
    if (mouseinstalled) {
        sendmousecommand(mouse_hide_pointer);
    }
}

void positionmouse(int x, int y) {
    if (mouseinstalled) {
        callmousedriver(mouse_set_position, (x - 1) * unitspercell, (y - 1) * unitspercell);
    }
}

void getmouseposition(MOUSESTATUS* mouse) {
    if (!mouseinstalled) {
        *mouse = MOUSESTATUS{0, 0, 0, 0};
        return;
    }
    MouseRegisters registers = callmousedriver(mouse_read_status);
    // Only the states of a two-button mouse count: a middle button held
    // as well reads as no button at all.
    constexpr int both = mouse_left | mouse_right;
    mouse->leftbutton = (registers.bx == mouse_left || registers.bx == both) ? 1 : 0;
    mouse->rightbutton = (registers.bx == mouse_right || registers.bx == both) ? 1 : 0;
    mouse->horizposition = cellof(registers.cx);
    mouse->vertposition = cellof(registers.dx);
}

void readmouseclick(MOUSESTATUS* mouse) {
    signed char templeftbutton = mouse->leftbutton;
    signed char temprightbutton = mouse->rightbutton;
    delay(clickwait);
    getmouseposition(mouse);
    if (templeftbutton == 1) {
        mouse->leftbutton = 1;
    }
    if (temprightbutton == 1) {
        mouse->rightbutton = 1;
    }
}

void waitformouserelease() {
    MOUSESTATUS mouse;
    getmouseposition(&mouse);
    while (anybutton(mouse)) {
        machine_idle();
        getmouseposition(&mouse);
    }
}
