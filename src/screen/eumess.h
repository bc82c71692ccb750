// Speech balloons beside the computer seats, the dealer and lead labels and
// the trump panel.
#pragma once

extern signed char dealername[11];

// A balloon of one or two lines beside a computer seat, for a paced moment.
void speak(signed char playernumber, const char* message1, const char* message2);
// Labels the dealer at the lower left, keeps the name, and clears the lead label.
void identifydealer(signed char dealer);
// Labels the seat that leads, under the dealer.
void identifylead(signed char lead);
// The trump panel at the lower right: who named trump, how, and which suit;
// suit -1 blanks it.
void displaytrumpsuit(signed char suit, const char* personname);
// The words of the panel's last line for the suit shown (-1: the panel
// blanked), or nullptr to leave the line as it is. A module above the
// screen gives them (/explain).
using PANELWORDS = const char* (*)(signed char suit);
void givetrumppanelwords(PANELWORDS words);
