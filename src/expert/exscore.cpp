#include "expert/exscore.h"

#include <algorithm>
#include <vector>

namespace {

// How often a hand ends each way for one given side, from either side's
// view: one point, two (a march or a euchre), four (a lone march).
constexpr double onepoint = 0.31;
constexpr double twopoints = 0.17;
constexpr double fourpoints = 0.02;

struct WINTABLE {
    int target = -1;
    std::vector<double> chance;
    double at(int mine, int theirs) const {
        return chance[static_cast<std::size_t>(mine * target + theirs)];
    }
};

// The chance of winning from every pair of scores below the target.
WINTABLE build(int target) {
    WINTABLE table;
    table.target = target;
    table.chance.assign(static_cast<std::size_t>(target * target), 0.5);
    const int gains[3] = {1, 2, 4};
    const double odds[3] = {onepoint, twopoints, fourpoints};
    auto lookup = [&](int mine, int theirs) {
        if (mine >= target) {
            return 1.0;
        }
        if (theirs >= target) {
            return 0.0;
        }
        return table.at(mine, theirs);
    };
    // Every hand scores for one side, so each state leads only to higher
    // ones: fill from the top down.
    for (int mine = target - 1; mine >= 0; --mine) {
        for (int theirs = target - 1; theirs >= 0; --theirs) {
            double sum = 0;
            for (int n = 0; n < 3; ++n) {
                sum +=
                    odds[n] * (lookup(mine + gains[n], theirs) + lookup(mine, theirs + gains[n]));
            }
            table.chance[static_cast<std::size_t>(mine * target + theirs)] = sum;
        }
    }
    return table;
}

} // namespace

HANDPOINTS handpoints(int makerside, bool alone, int makertricks) {
    return handpoints(makerside, alone, makertricks, false);
}

HANDPOINTS handpoints(int makerside, bool alone, int makertricks, bool defenderalone) {
    HANDPOINTS points;
    if (makertricks < 3) {
        points.gained[1 - makerside] = defenderalone ? 4 : 2;
    } else if (makertricks == 5) {
        points.gained[makerside] = alone ? 4 : 2;
    } else {
        points.gained[makerside] = 1;
    }
    return points;
}

double winchance(int mine, int theirs, int target) {
    static WINTABLE table;
    target = std::max(target, 1);
    if (table.target != target) {
        table = build(target);
    }
    if (mine >= target) {
        return 1.0;
    }
    if (theirs >= target) {
        return 0.0;
    }
    return table.at(std::max(mine, 0), std::max(theirs, 0));
}

double worthofpoints(const HANDPOINTS& points, int side, const signed char* score, int target) {
    return winchance(score[side] + points.gained[side], score[1 - side] + points.gained[1 - side],
                     target);
}
