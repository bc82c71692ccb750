// The computer players: judging a hand, bidding, leading a trick, following
// a lead; and the trick's turns, each card asked of the seat in the chair.
#pragma once

#include <cstdint>

#include "screen/eudialog.h"

// A hand's worth for a bid from the values of its cards under trump (0 to
// 12, five or six of them, in any order): 2 bid alone, 1 bid, 0 pass, for
// the best five, by the fixed table.
int evaluatehand(const int* values, int count);
// The best five values as one base-13 number, highest first, as
// gethandvalue forms it from five cards.
std::int32_t bestfivevalue(const int* values, int count);
void leadoff(signed char person);
signed char getcarddesire(int num, signed char* cardarray, signed char person);
void playofflead(signed char lead);
void decidewhichcardtoplay(signed char person);
// The classic computer's card for a seat, whatever way the seat plays.
signed char classiclead(signed char person);
signed char classicfollow(signed char person);

// The classic computer's bids: 0 pass, 1 order up (or make), 2 go alone; in
// round two the suit comes back through suit. Judged from card numbers
// alone, so that the expert plays out the classic seats' bids of a sampled
// deal with the bidder the game uses.
int classicjudgeturnedup(const signed char* hand, int count, signed char upcard, bool dealerside,
                         int teampoints, int target);
int classicjudgeother(const signed char* hand, int count, signed char turnedsuit, bool stuck,
                      int teampoints, int target, signed char* suit);
// The same for a seat at the table.
int classicbidturnedup(signed char person, signed char dealer);
int classicbidother(signed char person, bool stuck, signed char* suit);
// Under /canadian the dealer's partner orders up only with a hand worth going
// alone, as it must play it: a plain order becomes a pass.
int canadianorder(int result);
// Under /defend a classic defender plays alone with a hand the fixed table
// judges worth going alone under the trump made, unless its team is within
// two points of the game.
bool classicdefendalone(signed char person);
// The nines and tens of a hand, counted; the first three of them, nines
// before tens and each in suit order, go to three (the cards a farmer's
// hand gives).
int farmercards(const signed char* hand, int count, signed char* three);
// Under /notrump the classic computer names no trump, when no suit is worth
// a bid, with three or more aces and no suit of more than two cards; with all
// four aces it goes alone, short of the game's last 2 points. 0 pass, 1 make,
// 2 alone.
int classicjudgenotrump(const signed char* hand, int count, int teampoints, int target);
// The seats playing this hand: 4, or 3 or 2 with seats sitting out.
int seatsinhand();
// The card the classic computer lays away from six: the lowest.
signed char classiclayaway(signed char person);
// The card the classic computer hands a lone partner: the best.
signed char classicpartnercard(signed char partner);

// The fixed table of hand values worth a bid, behind evaluatehand: 2 bid
// alone, 1 bid, 0 pass, for a hand value formed by gethandvalue.
int judgehandvalue(std::int32_t handvalue);

// The human's card for a lead or a follow, through the card dialog.
// yourturn ends the dialog's first line after the human's name, as in
// ", It's Your Lead  ", and the dialog offers the hint. The chosen card is
// still in the human's hand.
signed char choosehumancard(const char* yourturn, signed char renegecheck, HINTFUNCTION hint);
