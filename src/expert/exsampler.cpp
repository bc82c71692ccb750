/*
 * Draws deals by counting, not by trial and rejection. The constructor sets the room in each
 * place, sorts the unseen cards by suit and weighs two cases: the likely card in its hand or out
 * of play. draw chooses a case by those weights, then goes suit by suit, choosing a split in
 * proportion to the deals it leaves open and shuffling the suit's cards into it. ways does the
 * counting for both and remembers its results in memo, so drawing can change the sampler.
 */
#include "expert/exsampler.h"

#include <algorithm>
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
            // Each step stays a whole number: for parts 2 and 1 the result goes 1, 1, 3, the three
            // ways to choose the card that goes alone.
            result = result * sofar / k;
        }
    }
    return result;
}

} // namespace

DealSampler::DealSampler(const SAMPLEPLAN& given) : plan(given), heldstart(5, 0) {
    int inhands = 0;
    for (int seat = 0; seat < 4; ++seat) {
        heldstart[static_cast<std::size_t>(seat)] = plan.need[seat];
        inhands += plan.need[seat];
    }
    // If the seats need more cards than are unseen, this goes negative and weightof then gives 0.
    heldstart[outofplay] = static_cast<int>(plan.unseen.size()) - inhands;
    outstart = heldstart;
    for (signed char cardnum : plan.unseen) {
        suitcards[suitunder(cardnum, plan.trumpsuit)].push_back(cardnum);
    }
    if (plan.holder < 0) {
        heldweight = weightof(heldstart, 1);
        return;
    }
    // need counts the likely card's place, but the card is not among the unseen ones. Once it is
    // held, its holder needs one unseen card fewer and one more goes out of play: 5 and 3 become 4
    // and 4.
    heldstart[static_cast<std::size_t>(plan.holder)]--;
    heldstart[outofplay]++;
    if (plan.heldchance >= 1) {
        heldweight = weightof(heldstart, 1);
        return;
    }
    const bool shownout = plan.isvoid[plan.holder][suitunder(plan.heldcard, plan.trumpsuit)];
    heldweight = shownout ? 0 : weightof(heldstart, plan.heldchance);
    outweight = weightof(outstart, 1 - plan.heldchance);
}

// The chance of the case times how likely what the seats showed is in it:
// the deals that agree over all the deals the room allows.
double DealSampler::weightof(const CAPACITY& room, double chance) {
    for (int left : room) {
        if (left < 0) {
            return 0;
        }
    }
    if (chance <= 0) {
        return 0;
    }
    double agreeing = ways(0, room);
    // Dividing by all the deals of the room keeps the two cases comparable: a chance of 0.6 with
    // half the deals agreeing weighs 0.3, and 0.4 with a quarter agreeing weighs 0.1, so the card
    // is held in three draws of four. At chance 1 there is no other case to compare.
    return chance >= 1 ? agreeing : chance * agreeing / multinomial(room);
}

// Every way of sharing the suit's cards among the places with room that may
// hold the suit, as counts per place.
void DealSampler::splits(int suit, const CAPACITY& room, std::vector<CAPACITY>& out) const {
    int cards = static_cast<int>(suitcards[suit].size());
    CAPACITY share(5, 0);
    auto place = [&](auto& self, int where, int left) -> void {
        // The last place has no choice: it takes what is left, or the split is dropped.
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
    // Different splits of the earlier suits can leave the same room, so its count is worked out
    // once.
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

// Needs possible() to be true, or a suit may have no split to choose from.
SAMPLEDDEAL DealSampler::draw(ExpertRandom& random) {
    SAMPLEDDEAL deal;
    bool held =
        outweight <= 0 || (heldweight > 0 && random.unit() * (heldweight + outweight) < heldweight);
    if (plan.holder >= 0) {
        deal.cards[held ? plan.holder : outofplay].push_back(plan.heldcard);
    }
    CAPACITY room = held ? heldstart : outstart;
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
        // With weights 3 and 1, a pick of 3.2 passes the first and takes the second. The bound on
        // chosen keeps rounding from running past the last split.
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

// Every unseen card once, the right number of them in each place, none in
// a suit its seat showed out of; the cards the seat has seen are passed over.
bool DealSampler::fitsroom(const SAMPLEDDEAL& deal, const CAPACITY& room) const {
    std::vector<int> seen(24, 0);
    for (std::size_t where = 0; where < 5; ++where) {
        int unseen = 0;
        for (signed char cardnum : deal.cards[where]) {
            if (std::find(plan.unseen.begin(), plan.unseen.end(), cardnum) == plan.unseen.end()) {
                continue;
            }
            seen[static_cast<std::size_t>(cardnum)]++;
            unseen++;
            if (where < 4 && plan.isvoid[where][suitunder(cardnum, plan.trumpsuit)]) {
                return false;
            }
        }
        if (unseen != room[where]) {
            return false;
        }
    }
    // The counts per place can be right with one card twice and another missing; this finds it.
    for (signed char cardnum : plan.unseen) {
        if (seen[static_cast<std::size_t>(cardnum)] != 1) {
            return false;
        }
    }
    return true;
}

bool DealSampler::candraw(const SAMPLEDDEAL& deal) const {
    if (plan.holder < 0) {
        return heldweight > 0 && fitsroom(deal, heldstart);
    }
    const std::vector<signed char>& hand = deal.cards[plan.holder];
    // A deal without the card in its holder's hand is taken as the case where it is out of play.
    const bool held = std::find(hand.begin(), hand.end(), plan.heldcard) != hand.end();
    return held ? heldweight > 0 && fitsroom(deal, heldstart)
                : outweight > 0 && fitsroom(deal, outstart);
}
