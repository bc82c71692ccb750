/*
 * Puts the program's global table state back to undealt.
 */
#include "support/fresh_table.h"

#include "cards/eucard.h"
#include "cards/euchre.h"

void freshtable() {
    initializecards();
    for (PLAYERDATA& seat : player) {
        for (signed char& slot : seat.card) {
            slot = -1;
        }
        seat.totalcards = 0;
        seat.isingame = 1;
        seat.isalone = 0;
    }
    gamedata = GAMEDATA{};
    // Must follow the zeroing: 0 is a real suit and seat.
    gamedata.trumpsuit = -1;
    gamedata.whomadetrump = -1;
    gamedata.whohascardturnedup = -1;
}
