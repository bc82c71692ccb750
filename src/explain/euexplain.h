// /explain: the table says what just happened, for a player new to the game.
// Every call here does nothing unless explain is 1 (but for a replay's open
// hands), so the classic table is untouched without the switch.
#pragma once

#include "cards/euchre.h"

// 1 with /explain.
extern signed char explain;

// When a trick is complete: the card that took it is marked and its player
// says so in a balloon, up for at least half a second at any speed. The
// trick's own pause follows; then explaintrickdone takes the balloon away.
void explaintrickwinner(signed char person);
void explaintrickdone();
// After the points of a hand are credited: who made trump, the tricks and
// the points, in the middle of the table for one pause. before holds the
// score as it stood before the hand was scored.
void explainhand(const SCOREINFO before[2]);
// Each bid as it is made, round 1 or 2, result 0 (pass), 1 (trump) or 2
// (alone), suit the one ordered up or named: the seat's bids stay shown
// beside its side's score board until the hand is over.
void explainbid(int round, signed char person, signed char dealer, int result, signed char suit);
// The hand is over or thrown in: the bids are cleared from the table.
void explainbidsdone();
// A deal that all four passed, before it is dealt again.
void explainthrowin();
// The trump panel's "Alone" line under the maker, or its blank; nullptr
// without /explain.
const char* aloneexplained(signed char suit);
// The follow-suit refusal naming the suit led, or nullptr without /explain.
const char* followsuitexplained();
// The end-of-game question's first line naming the winners and the score,
// or nullptr without /explain.
const char* gameoverexplained();
// A computer seat's hand changed off the table (a pick-up, a partner's
// card): where its cards show (/debug's labels, a replay's open hands) it is
// redrawn.
void explainhandchange(signed char person);
