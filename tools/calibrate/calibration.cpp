/*
 * Compares the points expected from bids with the points they brought. Each added bid goes into a
 * cell chosen by its kind, position and half-point bin, and a cell keeps only running sums, from
 * which the means, the gap and its interval are worked out when needed. Printing goes over the
 * cells twice, once for a line each and once to join the bins of each kind and position.
 */
#include "calibration.h"

#include <algorithm>
#include <cmath>

namespace {

const char* nameofkind(BIDKIND kind) {
    switch (kind) {
    case BIDKIND::order:
        return "order";
    case BIDKIND::pickup:
        return "pick up";
    case BIDKIND::namesuit:
        return "name a suit";
    case BIDKIND::alone:
        return "alone";
    }
    return "?";
}

} // namespace

// The order of the tests matters: a dealer going alone in the first round counts as alone, and
// dealer has no effect after that round.
BIDKIND kindofbid(bool firstround, bool alone, bool dealer) {
    if (alone) {
        return BIDKIND::alone;
    }
    if (!firstround) {
        return BIDKIND::namesuit;
    }
    return dealer ? BIDKIND::pickup : BIDKIND::order;
}

double CalibrationTable::binof(double expected) {
    // Rounds down for negative values too: 1.3 falls in the bin at 1.0 and -0.3 in the one at
    // -0.5. Multiples of a half are exact in a double, so equal bins give equal keys.
    return std::floor(expected * 2) / 2;
}

void CalibrationTable::add(const BIDRESULT& bid) {
    // A missing cell is created with zeros and counted at once, so no cell in the table has 0 bids
    // and print can divide by the count.
    CELL& cell = table[KEY{bid.kind, bid.position, binof(bid.expected)}];
    cell.bids++;
    cell.expected += bid.expected;
    cell.got += bid.got;
    double gap = bid.got - static_cast<double>(bid.expected);
    cell.gapsquares += gap * gap;
    total++;
}

std::pair<double, double> CalibrationTable::gapinterval(const CELL& cell) {
    double gap = (cell.got - cell.expected) / cell.bids;
    if (cell.bids < 2) {
        return {gap, gap};
    }
    // Gaps of 0 and 2 have mean 1 and squares 4, so the spread is (4 - 2 * 1) / 1 = 2 and the
    // interval 1 plus or minus 1.96.
    double spread = (cell.gapsquares - cell.bids * gap * gap) / (cell.bids - 1);
    // Rounding can leave the spread of equal gaps just below zero, where the square root would
    // give NaN.
    double half = 1.96 * std::sqrt(std::max(spread, 0.0) / cell.bids);
    return {gap - half, gap + half};
}

void CalibrationTable::print(std::FILE* out, int large, double within) const {
    std::fprintf(out, "calibrate: %-11s %4s %13s %6s %9s %7s %7s\n", "kind", "seat", "expected",
                 "bids", "expected", "got", "gap");
    int largecells = 0;
    int off = 0;
    int beyondnoise = 0;
    for (const auto& [key, cell] : table) {
        const auto& [kind, position, bin] = key;
        double expected = cell.expected / cell.bids;
        double got = cell.got / cell.bids;
        auto [low, high] = gapinterval(cell);
        bool checked = cell.bids >= large;
        bool isoff = checked && std::fabs(got - expected) > within;
        // With within at 0.25, a gap of 0.4 is off, but it is beyond noise only if its interval
        // starts above 0.25: 0.3 to 0.5 does, 0.1 to 0.7 does not.
        bool beyond = isoff && (low > within || high < -within);
        largecells += checked ? 1 : 0;
        off += isoff ? 1 : 0;
        beyondnoise += beyond ? 1 : 0;
        std::fprintf(
            out, "calibrate: %-11s %4d %+6.1f..%+4.1f %6d %+9.3f %+7.3f %+7.3f%s  %+.3f..%+.3f%s\n",
            nameofkind(kind), position, bin, bin + 0.5, cell.bids, expected, got, got - expected,
            isoff ? "  off" : "     ", low, high, beyond ? "  beyond noise" : "");
    }
    // Adding sums, not means, weights each bin by its bids. The squares are left out, as these
    // lines show no interval.
    std::map<std::pair<BIDKIND, int>, CELL> sums;
    for (const auto& [key, cell] : table) {
        CELL& sum = sums[{std::get<0>(key), std::get<1>(key)}];
        sum.bids += cell.bids;
        sum.expected += cell.expected;
        sum.got += cell.got;
    }
    for (const auto& [key, sum] : sums) {
        std::fprintf(out, "calibrate: %-11s %4d %13s %6d %+9.3f %+7.3f %+7.3f\n",
                     nameofkind(key.first), key.second, "all", sum.bids, sum.expected / sum.bids,
                     sum.got / sum.bids, (sum.got - sum.expected) / sum.bids);
    }
    std::fprintf(out, "calibrate: bids %d\n", total);
    std::fprintf(out, "calibrate: cells of %d bids or more %d, off by more than %.2f %d\n", large,
                 largecells, within, off);
    std::fprintf(out,
                 "calibrate: cells of %d bids or more off by more than %.2f at the near end of "
                 "their 95%% interval %d\n",
                 large, within, beyondnoise);
}
