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

void ismouseinstalled();
void mouseon();
void mouseoff();
void positionmouse(int x, int y);
void getmouseposition(MOUSESTATUS* mouse);

// True while either button is down.
bool anybutton(const MOUSESTATUS& mouse);

// After a reading with a button down: reads again 100 ms later, keeping a
// button that was down at the first reading, so that a second button
// pressed meanwhile makes a chord.
void readmouseclick(MOUSESTATUS* mouse);
// Returns once both buttons are up.
void waitformouserelease();
