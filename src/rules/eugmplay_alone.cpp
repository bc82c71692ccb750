// Exceptional hands: the partner of a lone player passing over the best
// card, and the one hand that no card can beat, laid down without play.
#include <cstdio>

#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/eumusic.h"
#include "devices/euspeed.h"
#include "events/events.h"
#include "rules/eugmplay.h"
#include "screen/eudialog.h"
#include "screen/euplayer.h"
#include "seat/seat.h"
#include "table/asking.h"

namespace {

// Right bower, left bower, ace, king and queen of trump: 12 11 10 9 8.
constexpr std::int32_t unbeatablehand = 368714;

// Whether the seat holds the five best trumps; cardarray gets them sorted.
bool holdsunbeatablehand(signed char seat, signed char* cardarray) {
    for (int n = 0; n < 5; ++n) {
        cardarray[n] = player[seat].card[n];
    }
    sortcardsdecending(cardarray, 5);
    return gethandvalue(cardarray) == unbeatablehand;
}

// Shows the unbeatable hand in the centre and scores all five tricks.
void laydown(signed char seat, const signed char* cardarray) {
    removecards(seat);
    displayplayernames(seat);
    for (int i = 0; i < 5; ++i) {
        TABLESPOT spot = trickspot(i);
        printcard(spot.x, spot.y, cardarray[i]);
    }
    score[seat % 2].tricks = 5;
    displayscore();
    soundeffect(effect_laydown);
}

// Tells the human that the hand was laid down.
void announcelaydown(signed char seat) {
    static char textbuffer[100];
    std::snprintf(textbuffer, sizeof textbuffer, "  %s%s", text(player[seat].name),
                  seat == human ? ", You Have The Hand Which Can't Be Beat  "
                                : " Has The Hand Which Can't Be Beat  ");
    setdialog(textbuffer, "Score All Five Tricks");
    setbutton("<C>ontinue", 'c');
    ASKINGSCOPE asking(ASKING::laydown, seat);
    opendialogbox(questiondialog);
}

} // namespace

// With the passing rule on, a lone player's partner passes the best card
// and the lone player lays one away. Only the human's hand loses the card
// passed: the partner's is off the table from now on.
void getpartnersbest(signed char partner, signed char person) {
    if (passbest == 0) {
        return;
    }
    signed char given = seatin(partner).partnercard(partner);
    if (partner == human) {
        takefromhumanhand(given);
    }
    announce({HAPPENING::give, partner, given});
    addcard(person, given);
    if (person == human) {
        drawhandcard(human, player[human].totalcards - 1, given);
    }
    layaway(person, LAYAWAY::partnergave);
    printkitty();
    wait(500);
}

// Lays down the first unbeatable hand in play; returns 1 if there was one.
signed char laydownhand() {
    signed char cardarray[6];
    for (signed char seat = 0; seat < 4; ++seat) {
        if (player[seat].isingame != 0 && holdsunbeatablehand(seat, cardarray)) {
            laydown(seat, cardarray);
            announcelaydown(seat);
            return 1;
        }
    }
    return 0;
}
