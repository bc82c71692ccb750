// A computer seat's hand, face down, as it now stands.
#include "cards/eucard.h"
#include "cards/euchre.h"
#include "screen/euplayer.h"

void redrawcomputerhand(signed char person) {
    removecards(person);
    for (int i = 0; i < player[person].totalcards; ++i) {
        signed char cardnum = player[person].card[i];
        if (person == 1) {
            printfacedowncard(27 + 4 * i, 2, 1, cardnum);
        } else {
            printfacedowncard(person == 0 ? 1 : 66, 15 - 2 * i, 0, cardnum);
        }
    }
    displayplayernames(person);
}
