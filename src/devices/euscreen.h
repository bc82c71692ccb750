// Screen set-up, the top line, EUCHRE.CFG, saved screen views and the boss
// screen.
#pragma once

struct VIEWINFO {
    int forecolor;
    int backcolor;
    int bordercolor;
    int currentx;
    int currenty;
    char screenbuf[4500];
};

void readconfiguration();
void writeconfiguration();
void initializescreen();
void displayhotkeys();
void saveviewsettings(VIEWINFO* viewsettings);
void restoreviewsettings(VIEWINFO* viewsettings);
void boss();
