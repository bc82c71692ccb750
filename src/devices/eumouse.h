// The mouse through the driver's functions 0 to 4, and the hot function the
// timer hook runs on every tick.
#pragma once

struct MOUSESTATUS {
    signed char leftbutton;
    signed char rightbutton;
    int horizposition;
    int vertposition;
};

void ismouseinstalled();
void mouseon();
void mouseoff();
void positionmouse(int x, int y);
void getmouseposition(MOUSESTATUS* mouse);
void mousehotfunction();
