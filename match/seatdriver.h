// Plays the human's chair in a headless match: a seat that answers the way
// the chair's style decides, and the few keys of the program's own screens
// (the about screen, the name entry, the end of the game).
#pragma once

#include "seat/classicseat.h"
#include "seat/expertseat.h"
#include "seat/seat.h"

// The classic or the expert player in the human's chair. The human's last
// card of a hand is played without a question, so this seat hands it over
// without asking the player either.
class MatchSeat : public Seat {
  public:
    explicit MatchSeat(Seat& style) : inner(style) {}

  private:
    bool answerfirstround(signed char person, signed char dealer) override;
    signed char answersecondround(signed char person, bool stuck) override;
    bool answergoalone(signed char person) override;
    signed char answerdiscard(signed char person, LAYAWAY why) override;
    signed char answerpartnercard(signed char partner) override;
    signed char answerplay(signed char person) override;
    bool answerdefendalone(signed char person) override;
    bool answerfarmer(signed char person) override;

    Seat& inner;
};

class SeatDriver {
  public:
    // Sits the seat of the human chair's style down for the match's game.
    SeatDriver();
    ~SeatDriver();
    SeatDriver(const SeatDriver&) = delete;
    SeatDriver& operator=(const SeatDriver&) = delete;

    // Counts each scored hand and reseeds the next deal; then answers the
    // program's own screens. To be called at every wait of the program.
    void onwait();
    // Scored hands so far.
    int hands = 0;

  private:
    ClassicSeat classic;
    ExpertSeat expert;
    MatchSeat seat;
    bool aboutclosed = false;
    bool named = false;
    signed char lastpoints[2] = {0, 0};
};

// The deal seed of each hand after the first, so that both games of a pair
// get the same cards whatever was played before.
void setmatchseed(unsigned seed);
