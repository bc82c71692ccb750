// The human at the bottom of the table, answering through the dialogs and
// the hand on screen. A card chosen stays in the hand: the game takes it
// out, as it does for every seat.
#pragma once

#include "seat/seat.h"

class HumanSeat : public Seat {
  private:
    bool answerfirstround(signed char person, signed char dealer) override;
    signed char answersecondround(signed char person, bool stuck) override;
    bool answergoalone(signed char person) override;
    signed char answerdiscard(signed char person, LAYAWAY why) override;
    signed char answerpartnercard(signed char partner) override;
    signed char answerplay(signed char person) override;
    bool answerdefendalone(signed char person) override;
    bool answerfarmer(signed char person) override;

    // The bid's dialog offers going alone beside making trump; the choice
    // waits here for the question after it.
    bool alone = false;
};
