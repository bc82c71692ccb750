// The worth of every answer to one of the human's questions, weighed as the
// '?' hint weighs them: from what the human's seat may know, never the
// hidden cards, and seeded from that knowledge, so that the same question
// gets the same figures whenever it is weighed.
#pragma once

#include <vector>

#include "expert/exview.h"

enum class WORTHQUESTION { firstround, secondround, discard, partnercard, play };

struct ANSWERWORTH {
    int outcome = -1; // a bid's: 0 pass, 1 make (or order up), 2 alone
    signed char suit = -1;
    signed char card = -1;
    // Points for the human's side minus the others', on average.
    double points = 0;
};

// What the human's seat knows now, whoever answers for it.
SEATVIEW humanknowledge();

// Every answer open, the expert's best first; a card that is the only one
// allowed comes alone and unweighed.
std::vector<ANSWERWORTH> worthofanswers(WORTHQUESTION question, const SEATVIEW& view);
