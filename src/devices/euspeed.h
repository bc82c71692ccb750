// The game speed: the speed bar, its steps, and the paced pause.
#pragma once

void displayspeedbar();
void increasespeed();
void decreasespeed();
void wait(unsigned dur);
