/*
 * Gets the human's card for a trick from the card dialog, or at once when a single card is left.
 */
#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "logic/eulogic.h"
#include "screen/eudialog.h"
#include "screen/euplayer.h"

#include <cstdio>

signed char choosehumancard(const char* yourturn, signed char renegecheck, HINTFUNCTION hint) {
    PLAYERDATA& hand = player[human];
    if (hand.totalcards == 1) {
        // The last card needs no question.
        return hand.card[0];
    }
    char textbuffer[60];
    // A long name is cut to fit the buffer.
    std::snprintf(textbuffer, sizeof textbuffer, "  %s%s", text(hand.name), yourturn);
    return gethumandiscard(textbuffer, "  Please Select A Card  ", renegecheck, hint);
}
