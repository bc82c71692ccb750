// The calibration table of the expert's bids: for each kind of bid and the
// bidder's place at the table, in bins of the points the expert expected,
// how many bids there were, the points it expected and the points it got.
#pragma once

#include <cstdio>
#include <map>
#include <tuple>
#include <utility>

enum class BIDKIND : signed char { order, pickup, namesuit, alone };

// One bid the expert made and what its hand gave. Position: 1 for the seat
// left of the dealer (the first to speak) to 4 for the dealer. Points are
// the bidder's side's minus the other side's.
struct BIDRESULT {
    BIDKIND kind;
    signed char position;
    float expected;
    signed char got;
};

// The kind of a bid: alone in either round, else ordering, picking up (the
// dealer in the first round) or naming a suit.
BIDKIND kindofbid(bool firstround, bool alone, bool dealer);

class CalibrationTable {
  public:
    void add(const BIDRESULT& bid);

    struct CELL {
        int bids = 0;
        double expected = 0;
        double got = 0;
        // The sum of each bid's gap squared, for the noise of the mean gap.
        double gapsquares = 0;
    };
    // The bin's lower edge in points (the bins are half a point wide).
    static double binof(double expected);
    // kind, position, bin
    using KEY = std::tuple<BIDKIND, int, double>;
    const std::map<KEY, CELL>& cells() const { return table; }
    int bids() const { return total; }

    // The 95 % interval of a cell's mean gap (got minus expected), from the
    // spread of its bids' gaps; a cell of one bid has no spread to go by.
    static std::pair<double, double> gapinterval(const CELL& cell);

    // One line a cell with its means, their gap and the gap's interval, then
    // for every cell of at least `large` bids whether it is within `within`
    // points, and whether it is off even at the near end of its interval.
    void print(std::FILE* out, int large, double within) const;

  private:
    std::map<KEY, CELL> table;
    int total = 0;
};
