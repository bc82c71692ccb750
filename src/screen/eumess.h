// Speech balloons beside the computer seats, the dealer and lead labels and
// the trump panel.
#pragma once

extern signed char dealername[11];

void speak(signed char playernumber, const char* message1, const char* message2);
void identifydealer(signed char dealer);
void identifylead(signed char lead);
void displaytrumpsuit(signed char suit, const char* personname);
