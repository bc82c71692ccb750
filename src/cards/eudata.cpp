#include "cards/eudata.h"

#include "cards/euchre.h"

CARDDATA card[25];
PLAYERDATA player[4];
GAMEDATA gamedata;
SCOREINFO score[2];
CONFIGDATA config;
signed char cardturnedup;

// Exchanges two card numbers.
void swapbytes(signed char* parm1, signed char* parm2) {
    signed char held = *parm1;
    *parm1 = *parm2;
    *parm2 = held;
}
