// The two bidding rounds: the turned-up card's suit, then any other suit.
// Each seat is asked once, from the dealer's left, the dealer last; the
// first seat that accepts ends the round.
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "expert/exhint.h"
#include "expert/expert.h"
#include "explain/euexplain.h"
#include "history/history.h"
#include "logic/eulogic.h"
#include "rules/eugame.h"
#include "rules/eugmplay.h"
#include "screen/eudialog.h"
#include "screen/eumess.h"
#include "screen/euplayer.h"

namespace {

constexpr int pass = 0;
constexpr int maketrump = 1;
constexpr int goalone = 2;
constexpr int cancelled = 4;

struct SUITCHOICE {
    signed char suit;
    const char* text;
};

const char* const suitbuttons[4] = {"<H>EARTS", "<D>IAMONDS", "<C>LUBS", "<S>PADES"};
const std::int16_t suithotkeys[4] = {'H', 'D', 'C', 'S'};
const char* const suitnames[4] = {"HEARTS", "DIAMONDS", "CLUBS", "SPADES"};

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

// The dealer's side judges its hand with the card the dealer would take. An
// opponent of the dealer counts only its cards above the turned-up card and
// the best one below it: the rest are judged as worthless nines.
int judgeturnedup(signed char person, signed char dealer) {
    if (playsexpert(person)) {
        return expertbidturnedup(person);
    }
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

// The human's first-round answer: pass, order (or pick) up, or go alone.
int askhumanturnedup(signed char dealer) {
    static char textbuffer[100];
    std::snprintf(textbuffer, sizeof textbuffer, "%s, It's Your turn", text(player[human].name));
    setdialog(textbuffer, "Choose One");
    setbutton("P<a>ss", 'a');
    if (dealer == human) {
        setbutton("P<i>ck It Up", 'i');
    } else {
        setbutton("<O>rder It Up", 'o');
    }
    setbutton("<G>o Alone", 'g');
    offerhint(hintturnedup);
    opendialogbox(questiondialog);
    return dialog.currentbutton;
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

// The three suits other than the turned-down card's, for the second round.
void availablesuits(SUITCHOICE* choices) {
    int count = 0;
    for (signed char suit = 0; suit < 4; ++suit) {
        if (suit != card[cardturnedup].suit) {
            choices[count++] = {suit, suitbuttons[suit]};
        }
    }
}

// Judges every suit still open and keeps the best judgement; on a tie the
// earlier suit wins. A stuck dealer who would pass names the suit whose hand
// value is highest instead, the earlier suit again on a tie.
int judgeothertrumps(signed char person, const SUITCHOICE* choices, bool stuck, signed char* suit) {
    if (playsexpert(person)) {
        return expertbidother(person, suit);
    }
    int attempt[3];
    std::int32_t handvalue[3];
    signed char cardarray[6];
    for (int x = 0; x < 3; ++x) {
        int numcards = copyhand(person, cardarray);
        setcardvalue(choices[x].suit);
        attempt[x] = evaluatehand(cardarray, numcards);
        handvalue[x] = gethandvalue(cardarray);
    }
    for (int want = goalone; want > pass; --want) {
        for (int x = 0; x < 3; ++x) {
            if (attempt[x] == want) {
                *suit = choices[x].suit;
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
    *suit = choices[best].suit;
    return maketrump;
}

// A stuck dealer is offered the same question without the pass button.
int askhumanwhethertoname(bool stuck) {
    static char textbuffer[100];
    std::snprintf(textbuffer, sizeof textbuffer, " %s, It's Your turn", text(player[human].name));
    setdialog(textbuffer, "Choose One");
    int first = stuck ? 1 : 0;
    if (!stuck) {
        setbutton("P<a>ss", 'a');
    }
    setbutton("<M>ake Trump", 'm');
    setbutton("<G>o Alone", 'g');
    offerhint(hintwhethertoname);
    opendialogbox(questiondialog);
    return dialog.currentbutton + first;
}

// The suit, or -1 when the human cancelled. The hint weighs naming each
// suit the way the human chose to make trump, alone or not.
signed char askhumanwhichsuit(const SUITCHOICE* choices, int result) {
    static char textbuffer[100];
    std::snprintf(textbuffer, sizeof textbuffer, " %s, Make Which Suit Trump? ",
                  text(player[human].name));
    setdialog(textbuffer, "Choose One");
    for (int n = 0; n < 3; ++n) {
        setbutton(choices[n].text, suithotkeys[choices[n].suit]);
    }
    setbutton("C<A>NCEL", 'a');
    offerhint(result == goalone ? hintwhichsuitalone : hintwhichsuit);
    opendialogbox(questiondialog);
    return dialog.currentbutton == 3 ? -1 : choices[dialog.currentbutton].suit;
}

// The human's second-round answer, asked again while the suit is cancelled.
int askhumanothertrump(const SUITCHOICE* choices, bool stuck, signed char* suit) {
    int result;
    do {
        result = askhumanwhethertoname(stuck);
        if (result != pass) {
            *suit = askhumanwhichsuit(choices, result);
            if (*suit == -1) {
                result = cancelled;
            }
        }
    } while (result == cancelled);
    return result;
}

// Makes the suit trump for the seat; nobody holds a turned-up card.
void nametrump(signed char suit, signed char person) {
    gamedata.trumpsuit = suit;
    setcardvalue(suit);
    card[getleftbower(suit)].suit = suit;
    gamedata.whomadetrump = person;
    gamedata.whohascardturnedup = -1;
}

// A seat names trump in the second round.
void nameothertrump(signed char person, signed char suit) {
    speak(person, "Trumps Are", suitnames[suit]);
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
        int result = person == human ? askhumanturnedup(dealer) : judgeturnedup(person, dealer);
        historybid(1, person, result, card[cardturnedup].suit);
        explainbid(1, person, dealer, result, card[cardturnedup].suit);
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
    SUITCHOICE choices[3];
    availablesuits(choices);
    signed char person = dealer;
    for (int count = 0; count < 4; ++count) {
        person = nextseat(person);
        signed char suit = -1;
        bool stuck = stickdealer == 1 && person == dealer;
        int result = person == human ? askhumanothertrump(choices, stuck, &suit)
                                     : judgeothertrumps(person, choices, stuck, &suit);
        historybid(2, person, result, suit);
        explainbid(2, person, dealer, result, suit);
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
