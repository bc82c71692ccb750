#include "screen/eutitle.h"

// clang-format off
const char* const titleboxlines[6] = {
    "     E U C H R E",
    "",
    " Four seats, one player,",
    "  three computer hands",
    "",
    "      Version " PROGRAMVERSION,
};
// clang-format on

const char* const aboutlines[aboutlinecount] = {
    "E U C H R E   Version " PROGRAMVERSION,
    "A game of Euchre for one player and three computer seats.",
    "Tab and the arrows choose, Enter or Space confirms; u undoes.",
    "F10 shows this screen; + and - set the speed; Esc quits.",
    "Alt+Space or Ctrl+Space hides the table until you return.",
    "House rules: /stick, the dealer must name trump if all pass;",
    "--points N, a game to N points (1 to 99) in place of 10.",
    "F1 shows the help: the rules, the table and every key.",
    "Start with /explain and the table says what just happened.",
    "F2 shows the last trick; F3 shows your statistics.",
    "Every hand is kept: --games, --stats, --replay ID, --resume.",
    "? at a question moves to the expert's choice, with its worth.",
};
