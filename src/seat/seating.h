// The players a game starts with: the human at the bottom of the table and
// the computer seats classic or expert as the switches say, in every chair
// that a match or a test has not sat a player in.
#pragma once

void takeseats();
