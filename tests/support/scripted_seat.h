// A seat for tests: it answers from its script and writes each question
// down as the seam reports it while the seat is asked, so that a test sees
// who was asked what, and in which order.
#pragma once

#include <deque>
#include <vector>

#include "seat/seat.h"
#include "table/asking.h"

struct ASKEDOF {
    ASKING asking;
    signed char chair;
    bool stuck;
    bool operator==(const ASKEDOF&) const = default;
};

class ScriptedSeat : public Seat {
  public:
    explicit ScriptedSeat(std::vector<ASKEDOF>& asked) : log(asked) {}

    bool orders = false;
    // The suit named in round two, -1 to pass.
    signed char names = -1;
    bool alone = false;
    bool defends = false;
    bool farms = false;
    // The answers to the card questions (discard, partner's card, play), in order.
    std::deque<signed char> cards;

  private:
    bool answerfirstround(signed char person, signed char dealer) override;
    signed char answersecondround(signed char person, bool stuck) override;
    bool answergoalone(signed char person) override;
    signed char answerdiscard(signed char person, LAYAWAY why) override;
    signed char answerpartnercard(signed char partner) override;
    signed char answerplay(signed char person) override;
    bool answerdefendalone(signed char person) override;
    bool answerfarmer(signed char person) override;

    void note();
    signed char nextcard();

    std::vector<ASKEDOF>& log;
};
