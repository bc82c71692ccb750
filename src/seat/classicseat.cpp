/*
 * Hands each question to the classic logic and keeps the bid's result in judgement, so that the
 * go-alone question after it is answered without judging the hand again.
 */
#include "seat/classicseat.h"

#include "cards/euchre.h"
#include "logic/eulogic.h"

namespace {

// A judgement of 2 makes trump and goes alone; any other nonzero one makes trump only.
constexpr int alonejudgement = 2;

} // namespace

bool ClassicSeat::answerfirstround(signed char person, signed char dealer) {
    judgement = classicbidturnedup(person, dealer);
    return judgement != 0;
}

signed char ClassicSeat::answersecondround(signed char person, bool stuck) {
    signed char suit = -1;
    judgement = classicbidother(person, stuck, &suit);
    return judgement != 0 ? suit : -1;
}

bool ClassicSeat::answergoalone(signed char) {
    return judgement == alonejudgement;
}

signed char ClassicSeat::answerdiscard(signed char person, LAYAWAY) {
    return classiclayaway(person);
}

signed char ClassicSeat::answerpartnercard(signed char partner) {
    return classicpartnercard(partner);
}

signed char ClassicSeat::answerplay(signed char person) {
    // An empty pile means that this seat leads the trick.
    return gamedata.cardpile.index == 0 ? classiclead(person) : classicfollow(person);
}

bool ClassicSeat::answerdefendalone(signed char person) {
    return classicdefendalone(person);
}

// The classic computer always trades a farmer's hand: nines and tens take
// no trick it could count on.
bool ClassicSeat::answerfarmer(signed char) {
    return true;
}
