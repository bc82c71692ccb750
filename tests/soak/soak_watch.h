// What watches a soak run at every wait besides the game checker: a limit
// on the waits of a run that never ends, and the tricks as they are won.
#pragma once

#include "cards/euchre.h"
#include "support/game_checker.h"

// A run that waits this often without ending is stuck.
constexpr long waitlimit = 4'000'000;

struct HANG : GameFault {
    HANG() : GameFault("the program kept waiting without end") {}
};

class TrickCounter {
  public:
    void onwait() {
        const int now = score[0].tricks + score[1].tricks;
        if (now > last) {
            tricks += now - last;
        }
        last = now;
    }
    int tricks = 0;

  private:
    int last = 0;
};
