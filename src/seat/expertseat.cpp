/*
 * Hands each question to the expert's calls; the bidding answers store a judgement that
 * answergoalone reads, so a bid must come before it.
 */
#include "seat/expertseat.h"

#include "expert/expert.h"

namespace {

// Zero passes, 2 makes trump alone, any other value makes trump with the partner.
constexpr int alonejudgement = 2;

} // namespace

bool ExpertSeat::answerfirstround(signed char person, signed char) {
    judgement = expertbidturnedup(person);
    return judgement != 0;
}

signed char ExpertSeat::answersecondround(signed char person, bool) {
    // Read only when the judgement is nonzero; a pass answers -1 whatever the call left here.
    signed char suit = -1;
    judgement = expertbidother(person, &suit);
    return judgement != 0 ? suit : -1;
}

bool ExpertSeat::answergoalone(signed char) {
    return judgement == alonejudgement;
}

signed char ExpertSeat::answerdiscard(signed char person, LAYAWAY) {
    return expertdiscardfor(person);
}

signed char ExpertSeat::answerpartnercard(signed char partner) {
    return expertpartnerbest(partner);
}

signed char ExpertSeat::answerplay(signed char person) {
    return expertcardfor(person);
}

bool ExpertSeat::answerdefendalone(signed char person) {
    return expertdefendsalone(person);
}

bool ExpertSeat::answerfarmer(signed char person) {
    return expertfarms(person);
}
