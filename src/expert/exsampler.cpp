#include "expert/exsampler.h"

#include <utility>

#include "expert/excards.h"

namespace {

// How many ways the cards can be shared into places holding these counts.
double multinomial(const std::vector<int>& parts) {
    double result = 1;
    int sofar = 0;
    for (int part : parts) {
        for (int k = 1; k <= part; ++k) {
            ++sofar;
            result = result * sofar / k;
        }
    }
    return result;
}

// The suit a card counts as: its printed one until trump is made.
int suitofcard(signed char cardnum, signed char trumpsuit) {
    return trumpsuit < 0 ? cardnum / 6 : effectivesuit(cardnum, trumpsuit);
}

} // namespace

DealSampler::DealSampler(const SAMPLEPLAN& given) : plan(given), start(5, 0) {
    int inhands = 0;
    for (int seat = 0; seat < 4; ++seat) {
        start[static_cast<std::size_t>(seat)] = plan.need[seat];
        inhands += plan.need[seat];
    }
    if (plan.holder >= 0) {
        start[static_cast<std::size_t>(plan.holder)]--;
        inhands--;
    }
    start[outofplay] = static_cast<int>(plan.unseen.size()) - inhands;
    for (signed char cardnum : plan.unseen) {
        suitcards[suitofcard(cardnum, plan.trumpsuit)].push_back(cardnum);
    }
    bool fits = start[outofplay] >= 0;
    for (int room : start) {
        fits = fits && room >= 0;
    }
    total = fits ? ways(0, start) : 0;
}

// Every way of sharing the suit's cards among the places with room that may
// hold the suit, as counts per place.
void DealSampler::splits(int suit, const CAPACITY& room, std::vector<CAPACITY>& out) const {
    int cards = static_cast<int>(suitcards[suit].size());
    CAPACITY share(5, 0);
    auto place = [&](auto& self, int where, int left) -> void {
        if (where == outofplay) {
            if (left <= room[outofplay]) {
                share[outofplay] = left;
                out.push_back(share);
            }
            return;
        }
        int most =
            plan.isvoid[where][suit] ? 0 : std::min(left, room[static_cast<std::size_t>(where)]);
        for (int k = 0; k <= most; ++k) {
            share[static_cast<std::size_t>(where)] = k;
            self(self, where + 1, left - k);
        }
        share[static_cast<std::size_t>(where)] = 0;
    };
    place(place, 0, cards);
}

// How many ways the suits from this one on fill exactly the room left.
double DealSampler::ways(int suit, const CAPACITY& room) {
    if (suit == 4) {
        for (int left : room) {
            if (left != 0) {
                return 0;
            }
        }
        return 1;
    }
    auto key = std::make_pair(suit, room);
    auto found = memo.find(key);
    if (found != memo.end()) {
        return found->second;
    }
    std::vector<CAPACITY> options;
    splits(suit, room, options);
    double sum = 0;
    for (const CAPACITY& share : options) {
        CAPACITY rest = room;
        for (std::size_t n = 0; n < rest.size(); ++n) {
            rest[n] -= share[n];
        }
        sum += multinomial(share) * ways(suit + 1, rest);
    }
    memo.emplace(key, sum);
    return sum;
}

SAMPLEDDEAL DealSampler::draw(ExpertRandom& random) {
    SAMPLEDDEAL deal;
    if (plan.holder >= 0) {
        deal.cards[plan.holder].push_back(plan.heldcard);
    }
    CAPACITY room = start;
    for (int suit = 0; suit < 4; ++suit) {
        std::vector<CAPACITY> options;
        splits(suit, room, options);
        std::vector<double> weights;
        double sum = 0;
        for (const CAPACITY& share : options) {
            CAPACITY rest = room;
            for (std::size_t n = 0; n < rest.size(); ++n) {
                rest[n] -= share[n];
            }
            double w = multinomial(share) * ways(suit + 1, rest);
            weights.push_back(w);
            sum += w;
        }
        double pick = random.unit() * sum;
        std::size_t chosen = 0;
        while (chosen + 1 < options.size() && pick >= weights[chosen]) {
            pick -= weights[chosen];
            ++chosen;
        }
        std::vector<signed char> cards = suitcards[suit];
        for (std::size_t n = cards.size(); n > 1; --n) {
            std::swap(cards[n - 1],
                      cards[static_cast<std::size_t>(random.below(static_cast<int>(n)))]);
        }
        std::size_t next = 0;
        for (std::size_t where = 0; where < 5; ++where) {
            for (int k = 0; k < options[chosen][where]; ++k) {
                deal.cards[where].push_back(cards[next++]);
            }
            room[where] -= options[chosen][where];
        }
    }
    return deal;
}
