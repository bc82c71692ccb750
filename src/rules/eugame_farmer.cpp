// The farmer's hand: before round one, each seat in turn from the dealer's
// left that was dealt three or more nines and tens may give three of them
// face down for the three cards under the turned-up card. One trade a deal:
// after it the kitty holds a farmer's cards.
#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/euspeed.h"
#include "logic/eulogic.h"
#include "rules/eugame.h"
#include "screen/eumess.h"
#include "seat/seat.h"

namespace {

// The cards no seat was dealt and that are not turned up, in card order.
void kittycards(signed char* kitty) {
    int found = 0;
    for (signed char cardnum = 0; cardnum < 24; ++cardnum) {
        if (card[cardnum].hasbeendelt == 0) {
            kitty[found++] = cardnum;
        }
    }
}

void dropfromhand(signed char person, signed char cardnum) {
    PLAYERDATA& seat = player[person];
    int kept = 0;
    for (int n = 0; n < seat.totalcards; ++n) {
        if (seat.card[n] != cardnum) {
            seat.card[kept++] = seat.card[n];
        }
    }
    seat.totalcards = static_cast<signed char>(kept);
}

// The three nines and tens go under the turned-up card, the kitty's three
// into the hand, face up only in the human's.
void tradewithkitty(signed char person) {
    signed char given[3];
    signed char kitty[3];
    farmercards(player[person].card, player[person].totalcards, given);
    kittycards(kitty);
    speak(person, "Farmer's", "Hand");
    for (signed char cardnum : given) {
        if (person == human) {
            takefromhumanhand(cardnum);
        } else {
            dropfromhand(person, cardnum);
        }
        card[cardnum].hasbeendelt = 0;
    }
    for (signed char cardnum : kitty) {
        addcard(person, cardnum);
        card[cardnum].hasbeendelt = 1;
        if (person == human) {
            drawhandcard(human, player[human].totalcards - 1, cardnum);
        }
    }
    if (person == human) {
        sorthumancards(player[human].card, player[human].totalcards);
    } else {
        redrawcomputerhand(person);
    }
    wait(500);
}

} // namespace

void offerfarmershand(signed char dealer) {
    if (farmershand == 0) {
        return;
    }
    signed char person = dealer;
    for (int count = 0; count < 4; ++count) {
        person = nextseat(person);
        signed char three[3];
        const PLAYERDATA& seat = player[person];
        if (farmercards(seat.card, seat.totalcards, three) >= 3 && seatin(person).farmer(person)) {
            tradewithkitty(person);
            return;
        }
    }
}
