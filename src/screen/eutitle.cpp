#include "screen/eutitle.h"

// clang-format off
const char* const titleboxlines[6] = {
    "     E U C H R E",
    "",
    " Four seats, one player,",
    "  three computer hands",
    "",
    "      Version 1.0",
};
// clang-format on

const char* const aboutlines[6] = {
    "E U C H R E   Version 1.0",
    "A game of Euchre for one player and three computer seats.",
    "Tab and the arrows choose, Enter or Space confirms.",
    "F10 shows this screen; + and - set the speed; Esc quits.",
    "Alt+Space or Ctrl+Space hides the table until you return.",
    "? at a question moves to the expert's choice, with its worth.",
};
