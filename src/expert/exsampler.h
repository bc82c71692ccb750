// Deals of the unseen cards that agree with all a seat knows, each
// consistent deal equally likely: the cards go suit by suit, each split
// drawn in proportion to the number of ways the rest can still be dealt.
// A card that is only likely to be in a hand (the turned-up card) splits the
// deals in two: the card in that hand, or out of play.
#pragma once

#include <map>
#include <vector>

#include "expert/exrandom.h"

// Where the unseen cards may go: the hands of the other seats, and
// everything out of play (the kitty, a discard, a sitting-out hand).
constexpr int outofplay = 4;

struct SAMPLEPLAN {
    std::vector<signed char> unseen;
    // How many unseen cards each seat still holds; the rest are out of play.
    int need[4] = {0, 0, 0, 0};
    // void[seat][suit]: the seat showed out of the suit (the suit as it
    // counts under trump).
    bool isvoid[4][4] = {};
    signed char trumpsuit = -1;
    // A card likely to be in a seat's hand: the turned-up card with the
    // dealer who took it, or with the lone player it was passed to. It is
    // not among the unseen cards. Held with this chance before what the
    // seats showed, else out of play; at 1 it is placed without question.
    signed char heldcard = -1;
    signed char holder = -1;
    double heldchance = 1;
};

struct SAMPLEDDEAL {
    std::vector<signed char> cards[5];
};

class DealSampler {
  public:
    // Counts the deals that agree with the plan, ready to draw from.
    explicit DealSampler(const SAMPLEPLAN& plan);
    // False when no deal agrees with the plan.
    bool possible() const { return heldweight + outweight > 0; }
    // One of the agreeing deals, each as likely as any other.
    SAMPLEDDEAL draw(ExpertRandom& random);
    // Whether the deal (places 0 to 3 the hands, 4 out of play; the seat's
    // own hand ignored) is one that draw can give.
    bool candraw(const SAMPLEDDEAL& deal) const;

  private:
    using CAPACITY = std::vector<int>;
    double ways(int suit, const CAPACITY& room);
    void splits(int suit, const CAPACITY& room, std::vector<CAPACITY>& out) const;
    double weightof(const CAPACITY& room, double chance);
    bool fitsroom(const SAMPLEDDEAL& deal, const CAPACITY& room) const;

    SAMPLEPLAN plan;
    std::vector<signed char> suitcards[4];
    std::map<std::pair<int, CAPACITY>, double> memo;
    // The room for the unseen cards with the likely card held, and with it
    // out of play.
    CAPACITY heldstart;
    CAPACITY outstart;
    double heldweight = 0;
    double outweight = 0;
};
