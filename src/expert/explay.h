// The expert's cards: the lead or follow, the dealer's discard and the card a
// lone player's partner passes, each the card of best average worth over
// sampled deals solved exactly.
#pragma once

#include <vector>

#include "expert/exview.h"

struct CARDWORTH {
    signed char card;
    // Points for the seat's side minus the others', on average.
    double points;
    // Average chance of winning the game afterwards.
    double worth;
};

// Best first.
struct CARDCHOICE {
    std::vector<CARDWORTH> options;
    signed char card() const { return options.empty() ? -1 : options.front().card; }
};

// The one solver of all the expert's searches; its table lives between them.
Solver& expertsolver();

// A whole deal from its first lead: the hands (six cards for nobody; every
// hand five or, for a seat sitting out, anything) and the tricks the side
// of seats 0 and 2 takes.
int tricksofdeal(const std::vector<signed char>* hands, int trumpsuit, int sittingout, int leader);

// The card to play now.
CARDCHOICE expertcard(const SEATVIEW& view);
// The dealer's discard from its six cards; the maker's side plays with
// trump the turned-up suit.
CARDCHOICE expertdiscard(const SEATVIEW& view);
// The card a lone player's partner (the view's seat) passes to the maker.
CARDCHOICE expertpartnercard(const SEATVIEW& view);

// The discard that judges a six-card hand fast: a short plain card that
// leaves a void, else the lowest plain card, else the lowest trump.
signed char quickdiscard(const std::vector<signed char>& hand, int trumpsuit);

// Between cards of equal worth and equal points: the highest to play and to
// pass to a lone partner, the lowest to lay away; the pimc rung takes the
// first one held. Against the classic seats, playing the lowest of equal
// cards lost about 0.03 points a deal, the highest none.
struct TIEBREAK {
    enum RULE { lowest, highest, firstheld };
    RULE rule = lowest;
    int trumpsuit = -1;
};

// Orders the options best first: the higher worth, then the more points,
// then the tie-break.
void rankoptions(std::vector<CARDWORTH>& options, const TIEBREAK& tiebreak);
