/*
 * Binds the game's global names to members of the one table object, so changes through either show
 * in both; config stands apart.
 */
#include "cards/eudata.h"

#include "cards/euchre.h"
#include "table/table.h"

CARDDATA (&card)[25] = table.card;
PLAYERDATA (&player)[4] = table.player;
GAMEDATA& gamedata = table.gamedata;
SCOREINFO (&score)[2] = table.score;
signed char& cardturnedup = table.cardturnedup;
CONFIGDATA config;

// Exchanges two card numbers.
void swapbytes(signed char* parm1, signed char* parm2) {
    signed char held = *parm1;
    *parm1 = *parm2;
    *parm2 = held;
}
