// Trick play and scoring: the dealer's pick-up, a card put on the table, the
// card winning a trick, the points of a hand, and the hand value.
#include "rules/eugmplay.h"

#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/eumusic.h"
#include "devices/euspeed.h"
#include "events/events.h"
#include "screen/euplayer.h"
#include "seat/seat.h"

namespace {

constexpr int lowesttrump = 6;

// Removes the card from the seat's hand, the rest keeping their order.
void takeoutofhand(signed char person, signed char cardnum) {
    PLAYERDATA& seat = player[person];
    int kept = 0;
    for (int n = 0; n < seat.totalcards; ++n) {
        if (seat.card[n] != cardnum) {
            seat.card[kept++] = seat.card[n];
        }
    }
    seat.totalcards = static_cast<signed char>(seat.totalcards - 1);
}

// Whether the card can take a trick of the led suit: a trump or that suit.
bool eligible(signed char cardnum, signed char ledsuit) {
    return card[cardnum].value >= lowesttrump || card[cardnum].suit == ledsuit;
}

// The makers' points: allfivepoints for all five tricks, else one.
void creditmakers(int team, int allfivepoints) {
    if (score[team].tricks == 5) {
        score[team].points = static_cast<signed char>(score[team].points + allfivepoints);
        soundeffect(effect_alltricks);
    } else {
        score[team].points = static_cast<signed char>(score[team].points + 1);
        soundeffect(effect_point);
    }
}

// The lowest-valued card sorts last and falls out of the count.
void droplowest(signed char person) {
    PLAYERDATA& seat = player[person];
    sortcardsdecending(seat.card, seat.totalcards);
    seat.totalcards = static_cast<signed char>(seat.totalcards - 1);
    announce({HAPPENING::discard, person, seat.card[seat.totalcards]});
}

// Whether a seat of the team plays alone.
bool teamalone(int team) {
    return player[team].isalone == 1 || player[team + 2].isalone == 1;
}

} // namespace

// The dealer takes up the turned-up card and lays one away. A dealer sitting
// out for a lone partner is not asked: a face-down hand drops its lowest
// card, the human's hand keeps all six.
void pickcardup(signed char dealer) {
    addcard(dealer, cardturnedup);
    removecards(4);
    if (dealer == human) {
        drawhandcard(human, player[human].totalcards - 1, cardturnedup);
    }
    if (player[dealer].isingame == 0) {
        if (dealer == human) {
            return;
        }
        droplowest(dealer);
    } else {
        layaway(dealer, LAYAWAY::pickedup);
    }
    printkitty();
    wait(500);
}

// The seat chooses the card; a face-down hand is sorted again, the human's
// closes the gap on screen.
void layaway(signed char person, LAYAWAY why) {
    signed char cardnum = seatin(person).discard(person, why);
    if (person == human) {
        takefromhumanhand(cardnum);
    } else {
        takeoutofhand(person, cardnum);
        sortcardsdecending(player[person].card, player[person].totalcards);
    }
    announce({HAPPENING::discard, person, cardnum});
}

// Puts the seat's card on the trick and in the hand's history.
void playcard(signed char person, signed char cardnum) {
    // The human's hand closes the gap before the card lands on the trick, as
    // the card chosen on screen leaves it.
    if (person == human) {
        takefromhumanhand(cardnum);
    }
    announce({HAPPENING::played, person, cardnum});
    CARDPILE& pile = gamedata.cardpile;
    pile.card[pile.index] = cardnum;
    pile.player[pile.index] = person;
    TABLESPOT spot = trickspot(pile.index);
    printcard(spot.x, spot.y, cardnum);
    pile.index = static_cast<signed char>(pile.index + 1);

    CARDHISTORY& history = gamedata.cardsplayed;
    history.card[history.index] = cardnum;
    history.player[history.index] = person;
    history.index = static_cast<signed char>(history.index + 1);

    if (person != human) {
        takeoutofhand(person, cardnum);
        redrawcomputerhand(person);
    }
    wait(500);
}

// Among the trumps and the cards of the led suit values never repeat, so
// the first card found from the top value down is the only one.
void gethighcard(signed char* highcard, signed char* person) {
    const CARDPILE& pile = gamedata.cardpile;
    signed char ledsuit = card[pile.card[0]].suit;
    for (int value = 12; value >= 0; --value) {
        for (int i = 0; i < pile.index; ++i) {
            signed char cardnum = pile.card[i];
            if (card[cardnum].value == value && eligible(cardnum, ledsuit)) {
                *highcard = cardnum;
                *person = pile.player[i];
                return;
            }
        }
    }
}

// Credits the trick to the seat whose card won it and returns that seat.
signed char whotooktrick() {
    signed char highcard = -1;
    signed char person = -1;
    gethighcard(&highcard, &person);
    score[person % 2].tricks = static_cast<signed char>(score[person % 2].tricks + 1);
    displayscore();
    return person;
}

// Makers who are not euchred hold more tricks than the defenders, so they
// are the ones credited.
void whogetspoints() {
    int makers = gamedata.whomadetrump % 2;
    if (score[makers].tricks < 3) {
        score[1 - makers].points =
            static_cast<signed char>(score[1 - makers].points + euchrepoints());
        soundeffect(effect_euchred);
    } else {
        creditmakers(makers, teamalone(makers) ? 4 : 2);
    }
}

// Five card values as one base-13 number, the first card the highest digit.
std::int32_t gethandvalue(signed char* cardarray) {
    std::int32_t handvalue = 0;
    for (int i = 0; i < 5; ++i) {
        handvalue += card[cardarray[i]].value * power(13, 4 - i);
    }
    return handvalue;
}

std::int32_t power(std::int32_t num, std::int32_t exponent) {
    std::int32_t result = 1;
    for (std::int32_t count = 0; count < exponent; ++count) {
        result *= num;
    }
    return result;
}
