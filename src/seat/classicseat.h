// The classic computer player, answering through the classic logic.
#pragma once

#include "seat/seat.h"

class ClassicSeat : public Seat {
  private:
    bool answerfirstround(signed char person, signed char dealer) override;
    signed char answersecondround(signed char person, bool stuck) override;
    bool answergoalone(signed char person) override;
    signed char answerdiscard(signed char person, LAYAWAY why) override;
    signed char answerpartnercard(signed char partner) override;
    signed char answerplay(signed char person) override;
    bool answerdefendalone(signed char person) override;
    bool answerfarmer(signed char person) override;

    // The classic logic judges making and going alone at once; the bid
    // keeps its judgement for the question after it.
    int judgement = 0;
};
