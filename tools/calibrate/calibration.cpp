#include "calibration.h"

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
    return std::floor(expected * 2) / 2;
}

void CalibrationTable::add(const BIDRESULT& bid) {
    CELL& cell = table[KEY{bid.kind, bid.position, binof(bid.expected)}];
    cell.bids++;
    cell.expected += bid.expected;
    cell.got += bid.got;
    total++;
}

void CalibrationTable::print(std::FILE* out, int large, double within) const {
    std::fprintf(out, "calibrate: %-11s %4s %13s %6s %9s %7s %7s\n", "kind", "seat", "expected",
                 "bids", "expected", "got", "gap");
    int largecells = 0;
    int off = 0;
    for (const auto& [key, cell] : table) {
        const auto& [kind, position, bin] = key;
        double expected = cell.expected / cell.bids;
        double got = cell.got / cell.bids;
        bool checked = cell.bids >= large;
        bool close = std::fabs(got - expected) <= within;
        largecells += checked ? 1 : 0;
        off += checked && !close ? 1 : 0;
        std::fprintf(out, "calibrate: %-11s %4d %+6.1f..%+4.1f %6d %+9.3f %+7.3f %+7.3f%s\n",
                     nameofkind(kind), position, bin, bin + 0.5, cell.bids, expected, got,
                     got - expected,
                     !checked ? ""
                     : close  ? ""
                              : "  off");
    }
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
}
