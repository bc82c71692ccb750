// The expert's bids: every answer open to the seat is played out over
// sampled deals, the later seats bidding as they play (the expert seats by
// the model of the expert's bids, exbidders.h, the others by the classic
// rules), and the answer of best average worth is taken. After a
// first-round pass the seat itself speaks again in the second round, with
// the one answer it would choose there over the deals that come back to it.
#pragma once

#include <vector>

#include "expert/exview.h"

constexpr int bidpass = 0;
constexpr int bidmake = 1;
constexpr int bidalone = 2;

struct BIDWORTH {
    int answer;
    signed char suit;
    // Points for the seat's side minus the others', on average.
    double points;
    double worth;
};

// Best first.
struct BIDCHOICE {
    std::vector<BIDWORTH> options;
    int answer() const { return options.front().answer; }
    signed char suit() const { return options.front().suit; }
};

// Told of every bid the expert judges, once it is ranked; none by default.
// The calibration tool listens here.
using BIDWATCHER = void (*)(const SEATVIEW& view, const BIDCHOICE& choice, bool firstround);
void watchbids(BIDWATCHER watcher);

// The first round: pass, order up (or pick up) or go alone.
BIDCHOICE expertturnedup(const SEATVIEW& view);
// The second round: pass, or name one of the other three suits (or no trump
// under /notrump), alone or not.
BIDCHOICE expertothertrump(const SEATVIEW& view);
