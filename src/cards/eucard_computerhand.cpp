// A computer seat's hand, face down, as it now stands.
#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "screen/euplayer.h"

void redrawcomputerhand(signed char person) {
    removecards(person);
    for (int i = 0; i < player[person].totalcards; ++i) {
        drawhandcard(person, i, player[person].card[i]);
    }
    displayplayernames(person);
}
