// The expert player, answering through the expert's calls.
#pragma once

#include "seat/seat.h"

class ExpertSeat : public Seat {
  private:
    bool answerfirstround(signed char person, signed char dealer) override;
    signed char answersecondround(signed char person, bool stuck) override;
    bool answergoalone(signed char person) override;
    signed char answerdiscard(signed char person, LAYAWAY why) override;
    signed char answerpartnercard(signed char partner) override;
    signed char answerplay(signed char person) override;
    bool answerdefendalone(signed char person) override;
    bool answerfarmer(signed char person) override;

    // The expert weighs going alone with the bid; the answer waits here
    // for the question after it.
    int judgement = 0;
};
