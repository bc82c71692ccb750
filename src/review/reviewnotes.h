// The human's decisions as the hand is played: each question with what the
// human's seat could know when it was asked and the answer given; once the
// hand ends, each answer weighed against the best, and the worths handed
// to the history. Noting costs a copy of the seat's knowledge; the weighing
// waits for the hand's end, so nothing of the play moves.
#pragma once

#include <vector>

#include "history/historyrecord.h"

// Takes note of the human's questions from now on.
void reviewwatch();

// Whether each hand's worths go to the history as it ends. A player at a
// terminal has them kept; the headless machine, which plays game after
// game at full speed for the tests, the soak and the bench, weighs nothing
// it is not asked for (F4, /coach) unless this turns it on.
void reviewkeepworths(bool keep);

// The hooks of the hand, as the listeners hear it.
void reviewhandbegins();
void reviewdealt();
void reviewbid(signed char person, int outcome, signed char suit);
// A card the seat laid away, passed or played.
void reviewcard(signed char person, signed char cardnum);
// Weighs the hand's decisions for the history, when it keeps them.
void reviewhandends();

// The hand's decisions so far, each weighed, in order; an answer that was
// the only one open is no decision.
std::vector<HISTORYDECISION> reviewweigh();
// The same of the last hand that ended, weighed once.
const std::vector<HISTORYDECISION>& reviewlastweighed();
