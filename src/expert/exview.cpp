/*
 * Turns what one seat has seen into deals the solver can play out. planofview separates seen cards
 * from unseen ones, counts what each other hand still needs and marks the suits a player failed to
 * follow; sampledeals draws deals from that plan, and tableofdeal converts one into the solver's
 * bits. Nothing is kept between calls: tricks are recovered by cutting the list of played cards
 * into lengths of playersintrick, which holds only while that list is in playing order from the
 * hand's first card.
 */
#include "expert/exview.h"

#include <algorithm>

#include "cards/eutrump.h"

namespace {

bool contains(const signed char* cards, int count, signed char cardnum) {
    return std::find(cards, cards + count, cardnum) != cards + count;
}

// Expert dealers were seen to bury the turned-up card about once in 500
// pick-ups, classic ones never; a dealer sitting out may keep any card back.
// Neither is ever ruled out, since the human may do either.
constexpr double unlikely = 0.005;

// Whether the card was in a hand other than a sitting-out dealer's and a
// lone player's at the deal: the seat's own, or played by a defender.
bool notwiththedealer(const SEATVIEW& view, signed char cardnum) {
    if (contains(view.hand, view.handcount, cardnum) ||
        contains(view.away, view.awaycount, cardnum)) {
        return true;
    }
    // A card the maker played proves nothing, since the dealer may have passed it across before
    // sitting out.
    for (int n = 0; n < view.playedcount; ++n) {
        if (view.played[n] == cardnum && view.playedby[n] != view.maker) {
            return true;
        }
    }
    return false;
}

// The chance that a sitting-out dealer's best card was the turned-up one:
// none of the higher trumps was among the dealer's five, drawn from the
// cards that may have been with the dealer; never quite certain.
double upcardpassedchance(const SEATVIEW& view) {
    int upbit = cardbit(view.upcard, view.trumpsuit);
    int higher = 0;
    int pool = 0;
    for (signed char cardnum = 0; cardnum < 24; ++cardnum) {
        // The turned-up card stays out of the pool, which counts just the other cards the dealer
        // could have been dealt.
        if (cardnum == view.upcard || notwiththedealer(view, cardnum)) {
            continue;
        }
        ++pool;
        int bit = cardbit(cardnum, view.trumpsuit);
        higher += groupofbit(bit) == 0 && bit > upbit ? 1 : 0;
    }
    double chance = 1;
    for (int k = 0; k < 5; ++k) {
        // The chance that draw k misses the higher trumps too. With 18 cards in the pool and 2
        // higher trumps the product is 16/18 * 15/17 * 14/16 * 13/15 * 12/14, about 0.51. The max
        // calls keep a small pool from giving a negative factor or a division by zero.
        chance *= static_cast<double>(std::max(pool - higher - k, 0)) / std::max(pool - k, 1);
    }
    // With no higher trump in the pool the product is 1, and the cap brings it down to 0.995.
    return std::min(chance, 1 - unlikely);
}

// Where the turned-up card may be: with the dealer who took it (or, rarely,
// buried again), or passed by a dealer sitting out to the lone player.
void placeupcard(const SEATVIEW& view, SAMPLEPLAN& plan) {
    if (view.upcardtaken != 1 || view.dealer < 0 || view.dealer == view.seat ||
        view.dealer == view.defenderout || contains(view.played, view.playedcount, view.upcard)) {
        return;
    }
    // If neither branch applies the card goes to nobody, because planofview has already kept it
    // out of the unseen cards.
    if (view.dealer != view.sittingout) {
        plan.heldcard = view.upcard;
        plan.holder = view.dealer;
        plan.heldchance = view.settings.buriedupcard ? 1 - unlikely : 1;
    } else if (view.settings.passedupcard && view.passbest != 0 && view.seat != view.maker) {
        plan.heldcard = view.upcard;
        plan.holder = view.maker;
        plan.heldchance = upcardpassedchance(view);
    }
}

} // namespace

// Wraps from seat 3 to seat 0: after seat 3 with seat 0 sitting out comes seat 1. A sittingout of
// -1 matches no seat, so nobody is skipped.
int nextinplay(int seat, int sittingout) {
    seat = (seat + 1) & 3;
    return seat == sittingout ? (seat + 1) & 3 : seat;
}

// Two when a lone maker meets a lone defender.
int playersintrick(const SEATVIEW& view) {
    return 4 - (view.sittingout >= 0 ? 1 : 0) - (view.defenderout >= 0 ? 1 : 0);
}

// A finished trick leaves no remainder, so it counts as zero cards: with four players, 10 cards
// played means 2 in the current trick, while 8 means the next lead is due.
int trickcards(const SEATVIEW& view) {
    return view.playedcount % playersintrick(view);
}

int trickleader(const SEATVIEW& view) {
    int count = trickcards(view);
    if (count > 0) {
        return view.playedby[view.playedcount - count];
    }
    // With no card on the table, the seat whose view this is counts as the one about to lead.
    return view.seat;
}

int cardsheld(const SEATVIEW& view, int seat) {
    if (seat == view.sittingout || seat == view.defenderout) {
        return 0;
    }
    int played = 0;
    for (int n = 0; n < view.playedcount; ++n) {
        played += view.playedby[n] == seat ? 1 : 0;
    }
    return 5 - played;
}

SAMPLEPLAN planofview(const SEATVIEW& view) {
    SAMPLEPLAN plan;
    plan.trumpsuit = view.trumpsuit;
    for (signed char cardnum = 0; cardnum < 24; ++cardnum) {
        // The turned-up card is left out whether it was taken or turned down; placeupcard alone
        // may assign it to a hand.
        if (cardnum == view.upcard || contains(view.hand, view.handcount, cardnum) ||
            contains(view.played, view.playedcount, cardnum) ||
            contains(view.away, view.awaycount, cardnum)) {
            continue;
        }
        plan.unseen.push_back(cardnum);
    }
    for (int seat = 0; seat < 4; ++seat) {
        // The seat's own hand needs nothing from the sampler, as drawfor fills it in from the
        // view.
        plan.need[seat] = seat == view.seat ? 0 : cardsheld(view, seat);
    }
    placeupcard(view, plan);
    int size = playersintrick(view);
    for (int first = 0; first < view.playedcount; first += size) {
        int led = suitunder(view.played[first], view.trumpsuit);
        // The last trick may be unfinished, so the end is capped at the cards played: with three
        // players and 7 cards, the trick starting at 6 holds just its lead and shows no voids.
        for (int n = first + 1; n < std::min<int>(first + size, view.playedcount); ++n) {
            if (suitunder(view.played[n], view.trumpsuit) != led) {
                plan.isvoid[static_cast<int>(view.playedby[n])][led] = true;
            }
        }
    }
    return plan;
}

SAMPLEDDEAL drawfor(const SEATVIEW& view, DealSampler& sampler, ExpertRandom& random) {
    SAMPLEDDEAL deal = sampler.draw(random);
    deal.cards[static_cast<int>(view.seat)].assign(view.hand, view.hand + view.handcount);
    return deal;
}

std::vector<SAMPLEDDEAL> sampledeals(const SEATVIEW& view, int count, ExpertRandom& random) {
    std::vector<SAMPLEDDEAL> deals;
    if (view.open) {
        SAMPLEDDEAL deal;
        for (int seat = 0; seat < 4; ++seat) {
            deal.cards[seat] = view.openhands[seat];
        }
        deal.cards[static_cast<int>(view.seat)].assign(view.hand, view.hand + view.handcount);
        deals.push_back(deal);
        return deals;
    }
    DealSampler sampler(planofview(view));
    // No deal fits the plan, so the list comes back empty and the caller must be ready for that.
    if (!sampler.possible()) {
        return deals;
    }
    for (int n = 0; n < count; ++n) {
        deals.push_back(drawfor(view, sampler, random));
    }
    return deals;
}

OPENTABLE tableofdeal(const SEATVIEW& view, const SAMPLEDDEAL& deal) {
    OPENTABLE table;
    for (int seat = 0; seat < 4; ++seat) {
        const std::vector<signed char>& cards = deal.cards[seat];
        // Whatever the deal lists for a seat out of play is dropped, since the solver expects such
        // a hand to be empty.
        table.hand[seat] =
            seat == view.sittingout || seat == view.defenderout
                ? 0
                : setofcards(cards.data(), static_cast<int>(cards.size()), view.trumpsuit);
    }
    table.sittingout = view.sittingout;
    table.defenderout = view.defenderout;
    table.trumpless = view.trumpsuit == notrump;
    table.leader = static_cast<signed char>(trickleader(view));
    int count = trickcards(view);
    table.played = static_cast<signed char>(count);
    for (int n = 0; n < count; ++n) {
        table.trick[n] = static_cast<signed char>(
            cardbit(view.played[view.playedcount - count + n], view.trumpsuit));
    }
    return table;
}

std::vector<signed char> playablecards(const SEATVIEW& view) {
    std::vector<signed char> all(view.hand, view.hand + view.handcount);
    int count = trickcards(view);
    if (count == 0) {
        return all;
    }
    int led = suitunder(view.played[view.playedcount - count], view.trumpsuit);
    std::vector<signed char> following;
    for (signed char cardnum : all) {
        if (suitunder(cardnum, view.trumpsuit) == led) {
            following.push_back(cardnum);
        }
    }
    // A hand without the led suit may play anything.
    return following.empty() ? all : following;
}

std::uint64_t seedofview(const SEATVIEW& view) {
    std::vector<signed char> bytes = {view.seat,     view.dealer, view.trumpsuit,   view.maker,
                                      view.alone,    view.upcard, view.upcardtaken, view.score[0],
                                      view.score[1], view.target};
    std::vector<signed char> hand(view.hand, view.hand + view.handcount);
    // Sorted in a copy, so that the order in which the hand is held does not change the seed; the
    // played cards keep their order.
    std::sort(hand.begin(), hand.end());
    bytes.insert(bytes.end(), hand.begin(), hand.end());
    bytes.insert(bytes.end(), view.played, view.played + view.playedcount);
    bytes.insert(bytes.end(), view.playedby, view.playedby + view.playedcount);
    bytes.insert(bytes.end(), view.away, view.away + view.awaycount);
    return seedofbytes(bytes.data(), static_cast<int>(bytes.size()), 0x5eed);
}
