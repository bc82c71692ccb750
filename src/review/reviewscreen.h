// The review on F4, over the table: the last hand played and the hand in
// progress so far, each decision of the player's with its worth, the best
// answer, the cost, and each hand's total cost and par. The arrows and the
// page keys scroll it; any other key or a click closes it, and the table
// comes back cell for cell.
#pragma once

// A request while the review is open returns at once.
void displayreview();
