// The classic computer's bids and the cards it lays away or hands over.
#include <iterator>

#include "cards/eucard.h"
#include "cards/euchre.h"
#include "logic/eulogic.h"
#include "rules/eugame.h"
#include "rules/eugmplay.h"

namespace {

constexpr int pass = 0;
constexpr int maketrump = 1;
constexpr int goalone = 2;

// A computer team this close to winning takes no risk of a lone euchre.
int limitalone(int result, signed char person) {
    if (result == goalone && score[person % 2].points >= maxpoints - 2) {
        return maketrump;
    }
    return result;
}

// Copies the seat's hand and gives its card count.
int copyhand(signed char person, signed char* cardarray) {
    for (int n = 0; n < player[person].totalcards; ++n) {
        cardarray[n] = player[person].card[n];
    }
    return player[person].totalcards;
}

} // namespace

// The dealer's side judges its hand with the card the dealer would take. An
// opponent of the dealer counts only its cards above the turned-up card and
// the best one below it: the rest are judged as worthless nines.
int classicbidturnedup(signed char person, signed char dealer) {
    // Room for a full hand and the turned-up card beside it.
    signed char cardarray[std::size(PLAYERDATA{}.card) + 1];
    int numcards = copyhand(person, cardarray);
    if (person == dealer || person == findpartner(dealer)) {
        cardarray[numcards++] = cardturnedup;
    } else {
        sortcardsdecending(cardarray, numcards);
        signed char worthless = card[cardturnedup].suit == 0 ? 6 : 0;
        for (int n = 0; n + 1 < numcards; ++n) {
            if (card[cardarray[n]].value < card[cardturnedup].value) {
                cardarray[n + 1] = worthless;
            }
        }
    }
    return limitalone(evaluatehand(cardarray, numcards), person);
}

// Judges every suit but the turned-down card's and keeps the best judgement;
// on a tie the earlier suit wins. A stuck dealer who would pass names the
// suit whose hand value is highest instead, the earlier suit again on a tie.
int classicbidother(signed char person, bool stuck, signed char* suit) {
    signed char suits[3];
    int attempt[3];
    std::int32_t handvalue[3];
    signed char cardarray[6];
    int count = 0;
    for (signed char s = 0; s < 4; ++s) {
        if (s == card[cardturnedup].suit) {
            continue;
        }
        int numcards = copyhand(person, cardarray);
        setcardvalue(s);
        suits[count] = s;
        attempt[count] = evaluatehand(cardarray, numcards);
        handvalue[count] = gethandvalue(cardarray);
        ++count;
    }
    for (int want = goalone; want > pass; --want) {
        for (int x = 0; x < 3; ++x) {
            if (attempt[x] == want) {
                *suit = suits[x];
                return limitalone(want, person);
            }
        }
    }
    if (!stuck) {
        return pass;
    }
    int best = 0;
    for (int x = 1; x < 3; ++x) {
        if (handvalue[x] > handvalue[best]) {
            best = x;
        }
    }
    *suit = suits[best];
    return maketrump;
}

// The lowest-valued card sorts last.
signed char classiclayaway(signed char person) {
    signed char cardarray[6];
    int numcards = copyhand(person, cardarray);
    sortcardsdecending(cardarray, numcards);
    return cardarray[numcards - 1];
}

// The partner's hand is left sorted, best first; the partner is out of the
// hand from now on.
signed char classicpartnercard(signed char partner) {
    sortcardsdecending(player[partner].card, player[partner].totalcards);
    return player[partner].card[0];
}
