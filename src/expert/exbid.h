// The expert's bids: every answer open to the seat is played out over
// sampled deals, the later seats bidding as the classic seats do, and the
// answer of best average worth is taken.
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
