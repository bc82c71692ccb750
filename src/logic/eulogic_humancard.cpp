#include "cards/eucard.h"
#include "cards/euchre.h"
#include "expert/exhint.h"
#include "logic/eulogic.h"
#include "screen/eudialog.h"
#include "screen/euplayer.h"

#include <cstdio>

signed char choosehumancard(const char* yourturn, signed char renegecheck) {
    PLAYERDATA& human = player[3];
    if (human.totalcards == 1) {
        // The last card needs no question. It stays in the hand record until
        // the next deal; only the table shows it gone.
        removecards(3);
        displayplayernames(3);
        return human.card[0];
    }
    char textbuffer[60];
    std::snprintf(textbuffer, sizeof textbuffer, "  %s%s", text(human.name), yourturn);
    return gethumandiscard(textbuffer, "  Please Select A Card  ", renegecheck, hintcard);
}
