/*
 * Puts each question to the human as a dialog or a card choice and turns what was picked into the
 * seat's answer. The dialog's buttons are numbered from 0 in the order they are set, so moving a
 * setbutton call changes what the comparisons with currentbutton mean. Both bidding rounds keep in
 * alone whether going alone was picked, and answergoalone returns that without a second dialog.
 */
#include "seat/humanseat.h"

#include <cstdint>
#include <cstdio>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "expert/exhint.h"
#include "logic/eulogic.h"
#include "screen/eudialog.h"
#include "table/asking.h"

namespace {

// Button numbers in both bid dialogs; button 1, between them, makes trump with the partner.
constexpr int pass = 0;
constexpr int alonebutton = 2;
// What askwhichsuit returns for its cancel button, which sends answersecondround back to the first
// dialog.
constexpr int cancelled = -1;

// Indexed by suit number, in step with the hotkeys below.
const char* const suitbuttons[4] = {"<H>EARTS", "<D>IAMONDS", "<C>LUBS", "<S>PADES"};
const std::int16_t suithotkeys[4] = {'H', 'D', 'C', 'S'};

// The first-round answer: pass, order (or pick) up, or go alone.
int askturnedup(signed char dealer) {
    static char textbuffer[100];
    std::snprintf(textbuffer, sizeof textbuffer, "%s, It's Your turn", text(player[human].name));
    setdialog(textbuffer, "Choose One");
    setbutton("P<a>ss", 'a');
    // Only the wording and the hotkey differ: either way this is button 1.
    if (dealer == human) {
        setbutton("P<i>ck It Up", 'i');
    } else {
        setbutton("<O>rder It Up", 'o');
    }
    setbutton("<G>o Alone", 'g');
    offerhint(hintturnedup);
    offerundo(undostart);
    opendialogbox(questiondialog);
    return dialog.currentbutton;
}

// A stuck dealer is offered the same question without the pass button.
int askwhethertoname(bool stuck) {
    static char textbuffer[100];
    std::snprintf(textbuffer, sizeof textbuffer, " %s, It's Your turn", text(player[human].name));
    setdialog(textbuffer, "Choose One");
    // Without the pass button, making trump is button 0 and going alone button 1. Adding 1 brings
    // them back to 1 and 2, so the caller's comparisons hold and a stuck dealer's answer is never
    // a pass.
    int first = stuck ? 1 : 0;
    if (!stuck) {
        setbutton("P<a>ss", 'a');
    }
    setbutton("<M>ake Trump", 'm');
    setbutton("<G>o Alone", 'g');
    offerhint(hintwhethertoname);
    offerundo(undostart);
    opendialogbox(questiondialog);
    return dialog.currentbutton + first;
}

// The suit, or cancelled, among the three other than the turned-down
// card's, and no trump under /notrump. The hint weighs naming each the way
// the human chose to make trump, alone or not.
signed char askwhichsuit(int result) {
    // Nested inside the round-two question, which is marked as asked again once this returns.
    ASKINGSCOPE asking(ASKING::whichsuit, human);
    static char textbuffer[100];
    std::snprintf(textbuffer, sizeof textbuffer, " %s, Make Which Suit Trump? ",
                  text(player[human].name));
    setdialog(textbuffer, "Choose One");
    // Maps button numbers back to suits, as the turned-down suit has no button: with diamonds (1)
    // turned down, buttons 0, 1 and 2 are suits 0, 2 and 3. Three suits and no trump fill the four
    // places.
    signed char suits[4];
    int count = 0;
    for (signed char suit = 0; suit < 4; ++suit) {
        if (suit != card[cardturnedup].suit) {
            suits[count++] = suit;
            setbutton(suitbuttons[suit], suithotkeys[suit]);
        }
    }
    if (notrumpbid == 1) {
        suits[count++] = notrump;
        setbutton("<N>O TRUMP", 'n');
    }
    setbutton("C<A>NCEL", 'a');
    offerhint(result == alonebutton ? hintwhichsuitalone : hintwhichsuit);
    offerundo(undowithin);
    opendialogbox(questiondialog);
    // Cancel is set last, so its number equals count: 3, or 4 with no trump on offer. It has to be
    // tested before suits is indexed.
    return dialog.currentbutton == count ? cancelled : suits[dialog.currentbutton];
}

} // namespace

bool HumanSeat::answerfirstround(signed char, signed char dealer) {
    int result = askturnedup(dealer);
    alone = result == alonebutton;
    return result != pass;
}

// Asked again while the suit is cancelled.
signed char HumanSeat::answersecondround(signed char, bool stuck) {
    for (;;) {
        int result = askwhethertoname(stuck);
        if (result == pass) {
            return -1;
        }
        signed char suit = askwhichsuit(result);
        if (suit != cancelled) {
            // Set only once a suit is chosen, so going alone and then cancelling leaves nothing
            // behind.
            alone = result == alonebutton;
            return suit;
        }
    }
}

bool HumanSeat::answergoalone(signed char) {
    return alone;
}

signed char HumanSeat::answerdiscard(signed char, LAYAWAY why) {
    if (why == LAYAWAY::partnergave) {
        return gethumandiscard(" Your Partner Has Given You His/Her Best Card ",
                               " Now You Must Discard One Card ", 0, hintdiscard);
    }
    static char textbuffer[60];
    // The longer ending takes 31 characters and the leading blank one, which leaves 27 of the 59
    // for the name; snprintf cuts whatever goes beyond.
    std::snprintf(textbuffer, sizeof textbuffer, " %s%s", text(player[human].name),
                  gamedata.whomadetrump == human ? ", You Have Picked Up The Card "
                                                 : ", The Card Has Been Ordered Up ");
    return gethumandiscard(textbuffer, " Now You Must Discard One Card ", 0, hintdiscard);
}

signed char HumanSeat::answerpartnercard(signed char) {
    return gethumandiscard(" Your Partner Needs Your Best Card ", " Please Select One Card ", 0,
                           hintpartnercard);
}

signed char HumanSeat::answerplay(signed char) {
    // The pile is empty only for the seat that leads the trick.
    if (gamedata.cardpile.index == 0) {
        return choosehumancard(", It's Your Lead  ", 0, hintcard);
    }
    return choosehumancard(", It's Your Turn To Play  ", 1, hintcard);
}

bool HumanSeat::answerdefendalone(signed char) {
    static char textbuffer[100];
    std::snprintf(textbuffer, sizeof textbuffer, " %s, %s Made Trump ", text(player[human].name),
                  text(player[gamedata.whomadetrump].name));
    setdialog(textbuffer, "Will You Defend Alone?");
    setbutton("<N>o", 'n');
    setbutton("<D>efend Alone", 'd');
    offerhint(hintdefendalone);
    opendialogbox(questiondialog);
    return dialog.currentbutton == 1;
}

bool HumanSeat::answerfarmer(signed char) {
    static char textbuffer[100];
    std::snprintf(textbuffer, sizeof textbuffer, " %s, You Hold A Farmer's Hand ",
                  text(player[human].name));
    setdialog(textbuffer, "Trade Three Nines And Tens For The Kitty?");
    setbutton("<K>eep", 'k');
    setbutton("<T>rade", 't');
    offerhint(hintfarmer);
    opendialogbox(questiondialog);
    return dialog.currentbutton == 1;
}
