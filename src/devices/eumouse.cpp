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

constexpr int driverpresent = 0xFFFF;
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
    MouseRegisters registers = callmousedriver(0);
    mouseinstalled = (registers.ax & 0xFFFF) == driverpresent ? 1 : 0;
    positionmouse(40, 12);
}

void mouseon() {
    if (mouseinstalled) {
        sendmousecommand(1);
    }
}

void mouseoff() {
    if (mouseinstalled) {
        sendmousecommand(2);
    }
}

void positionmouse(int x, int y) {
    if (mouseinstalled) {
        callmousedriver(4, (x - 1) * unitspercell, (y - 1) * unitspercell);
    }
}

void getmouseposition(MOUSESTATUS* mouse) {
    if (!mouseinstalled) {
        *mouse = MOUSESTATUS{0, 0, 0, 0};
        return;
    }
    MouseRegisters registers = callmousedriver(3);
    mouse->leftbutton = (registers.bx == 1 || registers.bx == 3) ? 1 : 0;
    mouse->rightbutton = (registers.bx == 2 || registers.bx == 3) ? 1 : 0;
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
