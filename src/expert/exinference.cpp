#include "expert/exinference.h"

#include <algorithm>

#include "cards/eutrump.h"

namespace {

// Whether the card, played next, takes the trick from the cards before it.
bool takes(signed char* bits, int count, signed char cardnum, const SEATVIEW& view) {
    bits[count] = static_cast<signed char>(cardbit(cardnum, view.trumpsuit));
    return trickwinner(bits, count + 1, view.trumpsuit == notrump) == count;
}

// The seat's cards when it played the card at this place in the hand: those
// it holds in the deal and those it has played since.
std::vector<signed char> handat(const SEATVIEW& view, const SAMPLEDDEAL& deal, int place) {
    int seat = view.playedby[place];
    std::vector<signed char> cards = deal.cards[seat];
    for (int n = place; n < view.playedcount; ++n) {
        if (view.playedby[n] == seat) {
            cards.push_back(view.played[n]);
        }
    }
    return cards;
}

// Whether the seat held a card it could have played there that took the trick.
bool couldhavetaken(const SEATVIEW& view, const SAMPLEDDEAL& deal, int place, signed char* bits,
                    int count) {
    std::vector<signed char> cards = handat(view, deal, place);
    int led = suitunder(view.played[place - count], view.trumpsuit);
    bool follows = std::any_of(cards.begin(), cards.end(),
                               [&](signed char c) { return suitunder(c, view.trumpsuit) == led; });
    return std::any_of(cards.begin(), cards.end(), [&](signed char c) {
        return (!follows || suitunder(c, view.trumpsuit) == led) && takes(bits, count, c, view);
    });
}

// The chance kept for a deal in which the seat at this place let the other
// side keep a trick it could have taken; 1 where that says nothing.
double chanceofplay(const SEATVIEW& view, const SAMPLEDDEAL& deal, int place) {
    int seat = view.playedby[place];
    int size = playersintrick(view);
    int count = place % size;
    bool last = count == size - 1;
    bool third = size == 4 && count == 2;
    if (seat == view.seat || count == 0 || !(last || third)) {
        return 1;
    }
    signed char bits[4];
    int first = place - count;
    for (int n = 0; n < count; ++n) {
        bits[n] = static_cast<signed char>(cardbit(view.played[first + n], view.trumpsuit));
    }
    int winner = view.playedby[first + trickwinner(bits, count, view.trumpsuit == notrump)];
    if (winner % 2 == seat % 2 || takes(bits, count, view.played[place], view) ||
        !couldhavetaken(view, deal, place, bits, count)) {
        return 1;
    }
    return last ? view.settings.passedlast : view.settings.passedthird;
}

bool inferring(const SEATVIEW& view) {
    return !view.open && (view.settings.passedlast < 1 || view.settings.passedthird < 1);
}

} // namespace

double playlikelihood(const SEATVIEW& view, const SAMPLEDDEAL& deal) {
    double chance = 1;
    for (int place = 0; place < view.playedcount; ++place) {
        chance *= chanceofplay(view, deal, place);
    }
    return chance;
}

std::vector<SAMPLEDDEAL> sampleplaydeals(const SEATVIEW& view, int count, ExpertRandom& random) {
    if (!inferring(view)) {
        return sampledeals(view, count, random);
    }
    std::vector<SAMPLEDDEAL> kept;
    std::vector<SAMPLEDDEAL> passed;
    DealSampler sampler(planofview(view));
    if (!sampler.possible()) {
        return kept;
    }
    for (int tries = 0;
         tries < count * view.settings.inferencetries && static_cast<int>(kept.size()) < count;
         ++tries) {
        SAMPLEDDEAL deal = drawfor(view, sampler, random);
        double chance = playlikelihood(view, deal);
        if (chance >= 1 || random.unit() < chance) {
            kept.push_back(deal);
        } else if (passed.size() + kept.size() < static_cast<std::size_t>(count)) {
            passed.push_back(deal);
        }
    }
    for (std::size_t n = 0; kept.size() < static_cast<std::size_t>(count); ++n) {
        kept.push_back(passed[n]);
    }
    return kept;
}
