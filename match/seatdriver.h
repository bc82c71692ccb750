// Plays the human's seat in a headless match: each question it is asked is
// answered at once, the way the seat's style would decide it.
#pragma once

#include "support/question.h"

class SeatDriver {
  public:
    // Counts each scored hand and reseeds the next deal; then answers what the screen asks.
    // To be called at every wait of the program.
    void onwait();
    // Scored hands so far.
    int hands = 0;

  private:
    void answer();
    int buttonfor(QUESTION question);
    int bidturnedup() const;
    int bidother();
    int suitbutton() const;
    int cardbutton() const;
    int discardbutton() const;
    int bestcardbutton() const;

    bool aboutclosed = false;
    bool named = false;
    signed char lastpoints[2] = {0, 0};
    signed char chosensuit = -1;
};

// The deal seed of each hand after the first, so that both games of a pair
// get the same cards whatever was played before.
void setmatchseed(unsigned seed);
