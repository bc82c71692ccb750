// The mouse through the driver's functions 0 to 4, and the helpers the
// click handling shares.
#pragma once

struct MOUSESTATUS {
    signed char leftbutton;
    signed char rightbutton;
    int horizposition;
    int vertposition;
};

// 1 once the driver answered the reset.
extern signed char mouseinstalled;

// Resets the driver, sets mouseinstalled, and puts the pointer mid-screen.
void ismouseinstalled();
// Shows the pointer (mouseon) or hides it (mouseoff).
void mouseon();
void mouseoff();
void positionmouse(int x, int y);
// Reads the buttons and the pointer's cell; all zero without a driver.
void getmouseposition(MOUSESTATUS* mouse);

// True while either button is down.
bool anybutton(const MOUSESTATUS& mouse);

// After a reading with a button down: reads again 100 ms later, keeping a
// button that was down at the first reading, so that a second button
// pressed meanwhile makes a chord.
void readmouseclick(MOUSESTATUS* mouse);
// Returns once both buttons are up.
void waitformouserelease();
