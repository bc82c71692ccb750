/*
 * Marks each question as asked while the seat answers it, and keeps who sits in which chair. The
 * scope object outlives the answer call, so the earlier question returns only once the answer is
 * ready.
 */
#include "seat/seat.h"

#include "table/asking.h"

namespace {

// seated is who answers now; satdown remembers a player placed by sitdown, whom offerchair
// prefers. Neither owns its seats, which must outlive their use here.
Seat* seated[4] = {nullptr, nullptr, nullptr, nullptr};
Seat* satdown[4] = {nullptr, nullptr, nullptr, nullptr};

} // namespace

bool Seat::firstround(signed char person, signed char dealer) {
    ASKINGSCOPE asking(ASKING::firstround, person);
    return answerfirstround(person, dealer);
}

signed char Seat::secondround(signed char person, bool stuck) {
    ASKINGSCOPE asking(ASKING::secondround, person, stuck);
    return answersecondround(person, stuck);
}

bool Seat::goalone(signed char person) {
    ASKINGSCOPE asking(ASKING::goalone, person);
    return answergoalone(person);
}

signed char Seat::discard(signed char person, LAYAWAY why) {
    ASKINGSCOPE asking(ASKING::discard, person);
    return answerdiscard(person, why);
}

signed char Seat::partnercard(signed char partner) {
    ASKINGSCOPE asking(ASKING::partnercard, partner);
    return answerpartnercard(partner);
}

signed char Seat::play(signed char person) {
    ASKINGSCOPE asking(ASKING::play, person);
    return answerplay(person);
}

bool Seat::defendalone(signed char person) {
    ASKINGSCOPE asking(ASKING::defendalone, person);
    return answerdefendalone(person);
}

bool Seat::farmer(signed char person) {
    ASKINGSCOPE asking(ASKING::farmer, person);
    return answerfarmer(person);
}

Seat& seatin(signed char chair) {
    return *seated[chair];
}

void sitdown(signed char chair, Seat* seat) {
    satdown[chair] = seat;
    // A nullptr empties the chair at once, so offerchair must fill it before seatin is called for
    // it again.
    seated[chair] = seat;
}

void offerchair(signed char chair, Seat& seat) {
    seated[chair] = satdown[chair] != nullptr ? satdown[chair] : &seat;
}
