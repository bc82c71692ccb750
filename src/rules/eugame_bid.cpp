// The two bidding rounds: the turned-up card's suit, then any other suit.
// Each seat is asked once, from the dealer's left, the dealer last; the
// first seat that accepts ends the round.
#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "events/events.h"
#include "rules/eugame.h"
#include "rules/eugmplay.h"
#include "screen/eumess.h"
#include "screen/euplayer.h"
#include "seat/seat.h"
#include "table/table.h"

namespace {

constexpr int pass = 0;
constexpr int maketrump = 1;
constexpr int goalone = 2;

const char* const suitnames[5] = {"HEARTS", "DIAMONDS", "CLUBS", "SPADES", "NO TRUMP"};

// The maker plays alone; the partner sits the hand out.
void playalone(signed char person, signed char partner) {
    gamedata.loaner = 1;
    player[person].isalone = 1;
    player[partner].isingame = 0;
}

// Takes the sitting-out partner's cards off the table.
void leavetable(signed char partner) {
    removecards(partner);
    displayplayernames(partner);
}

// The turned-up card's suit becomes trump, the left bower moved into it.
void maketurnedupsuittrump(signed char person, signed char dealer) {
    gamedata.trumpsuit = card[cardturnedup].suit;
    card[getleftbower(gamedata.trumpsuit)].suit = gamedata.trumpsuit;
    gamedata.whomadetrump = person;
    gamedata.whohascardturnedup = dealer;
}

// A seat orders the turned-up card up and the dealer picks it up.
void orderup(signed char person, signed char dealer) {
    if (person == dealer) {
        speak(person, "I'll", "Pick It Up");
    } else {
        speak(person, "Pick it up", text(player[dealer].name));
    }
    maketurnedupsuittrump(person, dealer);
    displaytrumpsuit(gamedata.trumpsuit, text(player[person].name));
    pickcardup(dealer);
}

// A seat orders the card up and goes alone, taking the partner's best card.
void orderupalone(signed char person, signed char dealer) {
    signed char partner = static_cast<signed char>(findpartner(person));
    speak(person, "I'll", "Go Alone");
    maketurnedupsuittrump(person, dealer);
    playalone(person, partner);
    displaytrumpsuit(gamedata.trumpsuit, text(player[person].name));
    pickcardup(dealer);
    getpartnersbest(partner, person);
    leavetable(partner);
}

void announcebid(signed char person, int round, int result, signed char suit) {
    announce({.what = HAPPENING::bid,
              .seat = person,
              .round = static_cast<signed char>(round),
              .answer = static_cast<signed char>(result),
              .suit = suit});
}

// The seat's answer: 0 pass, 1 make trump, 2 go alone. A seat the house
// rules send alone is not asked.
int bidof(signed char person, bool makes, bool mustgoalone = false) {
    if (!makes) {
        return pass;
    }
    if (mustgoalone) {
        return goalone;
    }
    return seatin(person).goalone(person) ? goalone : maketrump;
}

// With /canadian the dealer's partner who orders the card up plays alone.
bool ordersupalone(signed char person, signed char dealer) {
    return canadianloner == 1 && person == findpartner(dealer);
}

// Makes the suit trump for the seat; nobody holds a turned-up card. No trump
// leaves every jack in its own suit.
void nametrump(signed char suit, signed char person) {
    gamedata.trumpsuit = suit;
    setcardvalue(suit);
    if (suit != notrump) {
        card[getleftbower(suit)].suit = suit;
    }
    gamedata.whomadetrump = person;
    gamedata.whohascardturnedup = -1;
}

// A seat names trump in the second round.
void nameothertrump(signed char person, signed char suit) {
    speak(person, suit == notrump ? "I Name" : "Trumps Are", suitnames[suit]);
    nametrump(suit, person);
    displaytrumpsuit(suit, text(player[person].name));
}

// A seat names trump in the second round and goes alone.
void nameothertrumpalone(signed char person, signed char suit) {
    signed char partner = static_cast<signed char>(findpartner(person));
    speak(person, "Going Alone", suitnames[suit]);
    nametrump(suit, person);
    playalone(person, partner);
    displaytrumpsuit(suit, text(player[person].name));
    getpartnersbest(partner, person);
    leavetable(partner);
}

} // namespace

// The first round: each seat in turn passes, orders up or goes alone.
void decideonturnedupcard(signed char dealer) {
    setcardvalue(card[cardturnedup].suit);
    signed char person = dealer;
    for (int count = 0; count < 4; ++count) {
        person = nextseat(person);
        int result =
            bidof(person, seatin(person).firstround(person, dealer), ordersupalone(person, dealer));
        announcebid(person, 1, result, card[cardturnedup].suit);
        notebid(person, 1, result, card[cardturnedup].suit);
        if (result == goalone) {
            orderupalone(person, dealer);
            return;
        }
        if (result == maketrump) {
            orderup(person, dealer);
            return;
        }
        speak(person, " I'll  Pass", "");
    }
}

// The second round: each seat in turn passes or names another suit.
void decideonothertrumps(signed char dealer) {
    signed char person = dealer;
    for (int count = 0; count < 4; ++count) {
        person = nextseat(person);
        bool stuck = stickdealer == 1 && person == dealer;
        signed char suit = seatin(person).secondround(person, stuck);
        int result = bidof(person, suit != -1);
        announcebid(person, 2, result, suit);
        notebid(person, 2, result, suit);
        if (result == goalone) {
            nameothertrumpalone(person, suit);
            return;
        }
        if (result == maketrump) {
            nameothertrump(person, suit);
            return;
        }
        speak(person, " I'll  Pass", "");
    }
}
