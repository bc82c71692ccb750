// Screen set-up, the top line, EUCHRE.CFG and the boss screen.
#pragma once

// Reads the speed and the last name from EUCHRE.CFG, the defaults when it is
// missing or short, and sets the colours.
void readconfiguration();
// Saves the speed and the last name, unless the file was there but unreadable.
void writeconfiguration();
// Hides the cursor and clears the screen in the table's colours.
void initializescreen();
// The top line with its Quit and About buttons.
void displayhotkeys();
// A bare DOS prompt until Alt+Space, Ctrl+Space or both buttons bring the table back.
void boss();
