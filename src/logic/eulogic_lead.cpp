#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "logic/eulogic.h"
#include "rules/eugmplay.h"
#include "screen/eumess.h"
#include "seat/seat.h"

namespace {

bool isinarray(signed char cardnum, const signed char* cardarray, int count) {
    for (int i = 0; i < count; i++) {
        if (cardarray[i] == cardnum) {
            return true;
        }
    }
    return false;
}

// What the seat can see: its own hand and the cards played in this hand.
bool isaccountedfor(signed char cardnum, const signed char* hand, int handcount) {
    return isinarray(cardnum, hand, handcount) ||
           isinarray(cardnum, gamedata.cardsplayed.card, gamedata.cardsplayed.index);
}

// Whether a trick of this hand was led in the suit and trumped. The history
// is read trick by trick, and a lone hand's tricks have fewer cards.
bool suitwastrumped(signed char suit) {
    const CARDHISTORY& history = gamedata.cardsplayed;
    int tricksize = seatsinhand();
    for (int first = 0; first + tricksize <= history.index; first += tricksize) {
        if (card[history.card[first]].suit != suit) {
            continue;
        }
        for (int n = first + 1; n < first + tricksize; n++) {
            if (card[history.card[n]].suit == gamedata.trumpsuit) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// A computer seat's lead: its best card alone, else the least risky one.
signed char classiclead(signed char person) {
    const PLAYERDATA& seat = player[person];
    signed char cardarray[6];
    for (int n = 0; n < seat.totalcards; n++) {
        cardarray[n] = seat.card[n];
    }
    sortcardsdecending(cardarray, seat.totalcards);
    if (seat.isalone == 1) {
        return cardarray[0];
    }
    // The cards run best first, so the first card of the lowest desirability
    // is also the highest of the cards that share it.
    int chosen = 0;
    signed char lowest = getcarddesire(0, cardarray, person);
    for (int n = 1; n < seat.totalcards; n++) {
        signed char desirability = getcarddesire(n, cardarray, person);
        if (desirability < lowest) {
            lowest = desirability;
            chosen = n;
        }
    }
    return cardarray[chosen];
}

// The lead seat is named and plays the first card of the trick.
void leadoff(signed char person) {
    identifylead(person);
    playcard(person, seatin(person).play(person));
}

// The risk of leading a card: how many unseen cards could still beat it.
signed char getcarddesire(int num, signed char* cardarray, signed char person) {
    signed char c = cardarray[num];
    signed char trumpsuit = gamedata.trumpsuit;
    int unaccountedtrump = 0;
    int unaccountednontrump = 0;
    int accountednontrump = 0;
    for (signed char x = 0; x < 24; x++) {
        bool accounted = isaccountedfor(x, cardarray, player[person].totalcards);
        if (!accounted && card[x].value > card[c].value) {
            if (card[x].suit == trumpsuit) {
                unaccountedtrump++;
            }
            if (card[x].suit == card[c].suit) {
                unaccountednontrump++;
            }
        }
        if (accounted && card[x].suit == card[c].suit) {
            accountednontrump++;
        }
    }
    if (card[c].suit == trumpsuit) {
        return static_cast<signed char>(2 * unaccountedtrump);
    }
    // A plain suit has at most six cards, so the divisor is at least 1. The
    // fewer of the suit the seat has seen, the more the trumps still out weigh.
    int carddesire = 2 * unaccountednontrump + (4 * unaccountedtrump) / (7 - accountednontrump);
    if (suitwastrumped(card[c].suit)) {
        carddesire = (3 * carddesire) / 2;
    }
    return static_cast<signed char>(carddesire);
}
