#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "logic/eulogic.h"
#include "rules/eugmplay.h"
#include "seat/seat.h"

namespace {

struct CHOICE {
    signed char card[6];
    int count;
};

// The lowest card of the set; of equal values the one that comes first.
signed char lowestcard(const CHOICE& choice) {
    CHOICE sorted = choice;
    sortcardsacending(sorted.card, sorted.count);
    return sorted.card[0];
}

// The seat's cards of the suit led, in hand order.
CHOICE cardsofledsuit(const PLAYERDATA& seat) {
    signed char ledsuit = card[gamedata.cardpile.card[0]].suit;
    CHOICE choice = {};
    for (int n = 0; n < seat.totalcards; n++) {
        if (card[seat.card[n]].suit == ledsuit) {
            choice.card[choice.count++] = seat.card[n];
        }
    }
    return choice;
}

// Every card of the seat's hand as a choice.
CHOICE wholehand(const PLAYERDATA& seat) {
    CHOICE choice = {};
    for (int n = 0; n < seat.totalcards; n++) {
        choice.card[n] = seat.card[n];
    }
    choice.count = seat.totalcards;
    return choice;
}

// Whether the next card played ends the trick.
bool playslast() {
    return gamedata.cardpile.index == seatsinhand() - 1;
}

// Whether the partner holds the trick well enough to be left with it.
bool partneriswinning(signed char person, signed char highcard, signed char highperson) {
    // A partner winning with a plain nine, ten or jack is trusted to hold
    // the trick only when this seat plays fourth.
    return highperson == findpartner(person) &&
           (gamedata.cardpile.index == 3 || card[highcard].value > 2);
}

// The cheapest card that takes the trick. The seat's best card always does,
// so it is the last candidate.
signed char cheapestwinner(const CHOICE& best, signed char highcard) {
    CHOICE sorted = best;
    sortcardsacending(sorted.card, sorted.count);
    for (int n = 0; n < sorted.count; n++) {
        const CARDDATA& candidate = card[sorted.card[n]];
        if (candidate.value > card[highcard].value &&
            (candidate.suit == card[highcard].suit || candidate.suit == gamedata.trumpsuit)) {
            return sorted.card[n];
        }
    }
    return best.card[0];
}

// Among the winning trumps, best first: the best one half of the time, the
// middle one a third, the lowest one a sixth.
signed char winningtrump(CHOICE& best, signed char highcard) {
    int winners = 0;
    while (winners < best.count && card[best.card[winners]].value > card[highcard].value) {
        winners++;
    }
    int trumps = counttrumpcards(best.card, static_cast<signed char>(best.count));
    if (winners > trumps) {
        winners = trumps;
    }
    int randnumber = randomchoice(6);
    if (randnumber < 3) {
        return best.card[0];
    }
    if (randnumber < 5) {
        return best.card[winners / 2];
    }
    return best.card[winners - 1];
}

} // namespace

// A computer seat's card when following the lead.
signed char classicfollow(signed char person) {
    CHOICE choice = cardsofledsuit(player[person]);
    if (choice.count == 0) {
        choice = wholehand(player[person]);
        if (counttrumpcards(choice.card, static_cast<signed char>(choice.count)) == 0) {
            return lowestcard(choice);
        }
    }
    signed char highcard;
    signed char highperson;
    gethighcard(&highcard, &highperson);
    if (partneriswinning(person, highcard, highperson)) {
        return lowestcard(choice);
    }
    sortcardsdecending(choice.card, choice.count);
    if (card[choice.card[0]].value <= card[highcard].value) {
        return lowestcard(choice);
    }
    if (playslast()) {
        return cheapestwinner(choice, highcard);
    }
    if (card[choice.card[0]].value < 6 || player[person].isalone == 1) {
        return choice.card[0];
    }
    return winningtrump(choice, highcard);
}

// The other seats in the hand play to the trick, in turn after the lead.
void playofflead(signed char lead) {
    for (int step = 1; step < 4; step++) {
        signed char person = static_cast<signed char>((lead + step) % 4);
        if (player[person].isingame != 0) {
            decidewhichcardtoplay(person);
        }
    }
}

void decidewhichcardtoplay(signed char person) {
    playcard(person, seatin(person).play(person));
}
