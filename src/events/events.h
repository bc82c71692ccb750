// What happens in a game, announced by the rules to whoever listens (the
// history recorder, /explain, the expert's memory of the deal). The rules
// know no listener: the program's entry names them (listeners.h), so that
// nothing in the game calls up to the modules above it.
#pragma once

#include "cards/euchre.h"

enum class HAPPENING : signed char {
    gamebegins,
    handbegins,
    dealt,        // seat: the dealer
    bid,          // seat, round, answer (0 pass, 1 make, 2 alone), suit
    discard,      // seat, card: laid away from six
    give,         // seat, card: handed to the lone partner
    played,       // seat, card
    tricktaken,   // seat: the trick's winner
    trickcleared, // the trick has left the table
    thrownin,     // every seat passed twice
    handscored,   // before: the scores as the hand began
    answered,     // answer: the human's choice in a dialog; offered: what
                  // taking it back does (undostart, undowithin, undonothing)
};

struct EVENT {
    HAPPENING what;
    signed char seat = -1;
    signed char card = -1;
    signed char round = 0;
    signed char answer = 0;
    signed char suit = -1;
    const SCOREINFO* before = nullptr;
    int offered = 0;
};

using LISTENER = void (*)(const EVENT& event);

// Listeners hear each event in the order they were added.
void listen(LISTENER listener);
void stoplistening();
void announce(const EVENT& event);
