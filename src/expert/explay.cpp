/*
 * Picks the card to play, to lay away or to pass by solving sampled deals with every hand open and
 * averaging the outcome of each option. Each chooser draws its deals from a generator seeded by
 * the view, then hands solvedeals a function that fills one row of makers' tricks per deal.
 * addresults turns the rows into average points and worth, and rankoptions puts the best option in
 * front. The rows count the makers' tricks whichever side the seat is on, because scoring starts
 * from them.
 */
#include "expert/explay.h"

#include <algorithm>
#include <functional>

#include "cards/eutrump.h"
#include "expert/exinference.h"
#include "expert/exscore.h"
#include "expert/exthreads.h"

namespace {

int sideof(int seat) {
    return seat % 2;
}

int makerside(const SEATVIEW& view) {
    return sideof(view.maker);
}

// Adds the points and worth of the makers' tricks in one deal to the option's averages.
void addresult(CARDWORTH& option, const SEATVIEW& view, int makertricks, int deals) {
    int side = sideof(view.seat);
    // A defender sitting out means the other one defends alone, so a euchre earns 4 instead of 2.
    HANDPOINTS points =
        handpoints(makerside(view), view.alone != 0, makertricks, view.defenderout >= 0);
    // Each deal adds its own share, so the sums are averages as they stand: over 192 deals, one
    // lost march adds -2/192 points. The option must start at 0.
    option.points += (points.gained[side] - points.gained[1 - side]) / static_cast<double>(deals);
    option.worth += worthofpoints(points, side, view.score, view.target) / deals;
}

// The makers' tricks in each sampled deal (outer) for each option (inner).
using TRICKTABLE = std::vector<std::vector<int>>;

// Solves every deal for every option on the expert's threads.
TRICKTABLE solvedeals(int deals, int options,
                      const std::function<void(int, std::vector<int>&)>& solve) {
    TRICKTABLE tricks(static_cast<std::size_t>(deals),
                      std::vector<int>(static_cast<std::size_t>(options)));
    // Every row has its full size beforehand and deal n writes only row n, so the table needs no
    // lock.
    foreachdeal(deals, [&](int n) { solve(n, tricks[static_cast<std::size_t>(n)]); });
    return tricks;
}

// Adds the deals' results to the options' averages in the deals' order, so
// the sums come out the same whatever thread solved which deal.
void addresults(std::vector<CARDWORTH>& options, const SEATVIEW& view, const TRICKTABLE& tricks) {
    int count = static_cast<int>(tricks.size());
    for (const std::vector<int>& deal : tricks) {
        for (std::size_t n = 0; n < options.size(); ++n) {
            addresult(options[n], view, deal[n], count);
        }
    }
}

// The value of a card under trump for comparing plain cards and trumps;
// with no trump, its rank.
int strength(signed char cardnum, int trumpsuit) {
    int bit = cardbit(cardnum, trumpsuit);
    // A plain card gives at most 7 and a trump at least 16, so any trump outranks any plain card.
    return groupofbit(bit) == 0 && trumpsuit != notrump ? 16 + bit : bit & 7;
}

std::vector<signed char> withoutcard(const std::vector<signed char>& cards, signed char cardnum) {
    std::vector<signed char> rest;
    for (signed char c : cards) {
        if (c != cardnum) {
            rest.push_back(c);
        }
    }
    return rest;
}

// The stated rule for equal answers, or the first held for the pimc rung.
TIEBREAK tiebreakof(const SEATVIEW& view, TIEBREAK::RULE rule) {
    return {view.settings.statedtiebreak ? rule : TIEBREAK::firstheld, view.trumpsuit};
}

} // namespace

Solver& expertsolver() {
    // A search keeps its hands and trick in the solver's members, so each thread needs a solver of
    // its own; the table then serves all the deals that thread solves.
    thread_local Solver solver;
    return solver;
}

void rankoptions(std::vector<CARDWORTH>& options, const TIEBREAK& tiebreak) {
    auto better = [&tiebreak](const CARDWORTH& a, const CARDWORTH& b) {
        if (a.worth != b.worth) {
            return a.worth > b.worth;
        }
        // Doubles are compared exactly: options that take the same tricks in every deal add equal
        // terms in equal order and so tie. Under firstheld, equal points make neither better, and
        // the stable sort keeps the order held.
        if (a.points != b.points || tiebreak.rule == TIEBREAK::firstheld) {
            return a.points > b.points;
        }
        int sa = strength(a.card, tiebreak.trumpsuit);
        int sb = strength(b.card, tiebreak.trumpsuit);
        if (sa != sb) {
            return tiebreak.rule == TIEBREAK::lowest ? sa < sb : sa > sb;
        }
        // Cards of one rank in two plain suits are equally strong; the lower number then decides,
        // whatever the hand's order.
        return a.card < b.card;
    };
    std::stable_sort(options.begin(), options.end(), better);
}

int tricksofdeal(const std::vector<signed char>* hands, int trumpsuit, int sittingout, int leader) {
    OPENTABLE table;
    for (int seat = 0; seat < 4; ++seat) {
        table.hand[seat] =
            seat == sittingout
                ? 0
                : setofcards(hands[seat].data(), static_cast<int>(hands[seat].size()), trumpsuit);
    }
    table.sittingout = static_cast<signed char>(sittingout);
    table.leader = static_cast<signed char>(leader);
    table.trumpless = trumpsuit == notrump;
    return expertsolver().tricksforevenseats(table);
}

signed char quickdiscard(const std::vector<signed char>& hand, int trumpsuit) {
    int suitcount[4] = {0, 0, 0, 0};
    for (signed char c : hand) {
        suitcount[effectivesuit(c, trumpsuit)]++;
    }
    signed char chosen = -1;
    int chosenscore = 1000;
    for (signed char c : hand) {
        int suit = effectivesuit(c, trumpsuit);
        int s = strength(c, trumpsuit);
        // The lowest score is laid away: a lone plain card of rank 3 gets -47, a plain card of
        // rank 0 in a longer suit gets 0, and a trump at least 116. Equal scores leave the earlier
        // card chosen, and an empty hand gives -1.
        int score = s;
        if (suit == trumpsuit) {
            score += 100;
        } else if (suitcount[suit] == 1 && c % 6 != 5) {
            score -= 50;
        }
        if (score < chosenscore) {
            chosenscore = score;
            chosen = c;
        }
    }
    return chosen;
}

CARDCHOICE expertcard(const SEATVIEW& view) {
    CARDCHOICE choice;
    std::vector<signed char> playable = playablecards(view);
    for (signed char c : playable) {
        choice.options.push_back({c, 0, 0});
    }
    // With no choice to make, nothing is sampled and a single option keeps worth 0.
    if (playable.size() < 2) {
        return choice;
    }
    ExpertRandom random(seedofview(view));
    std::vector<SAMPLEDDEAL> deals = sampleplaydeals(view, view.settings.playsamples, random);
    int side = sideof(view.seat);
    int taken = view.tricks[side];
    int makers = makerside(view);
    auto solve = [&](int n, std::vector<int>& tricks) {
        OPENTABLE table = tableofdeal(view, deals[static_cast<std::size_t>(n)]);
        std::vector<Solver::MOVEVALUE> values = expertsolver().valuemoves(table);
        for (std::size_t option = 0; option < playable.size(); ++option) {
            int bit = cardbit(playable[option], view.trumpsuit);
            // The move that stands for this card: the highest lower or equal
            // one of its suit.
            int future = 0;
            // The solver lists only the lowest of touching cards: if the hand has bits 2, 3 and 4
            // of a group, only 2 is valued, and 3 and 4 take its tricks.
            int found = -1;
            for (const Solver::MOVEVALUE& value : values) {
                if (groupofbit(value.bit) == groupofbit(bit) && value.bit <= bit &&
                    value.bit > found) {
                    found = value.bit;
                    future = value.tricks;
                }
            }
            // The solver counts only tricks still to come. A defending side with 1 taken and 2 to
            // come has 3, which leaves the makers 2 of the 5: a euchre.
            int sidetricks = taken + future;
            tricks[option] = side == makers ? sidetricks : 5 - sidetricks;
        }
    };
    addresults(
        choice.options, view,
        solvedeals(static_cast<int>(deals.size()), static_cast<int>(playable.size()), solve));
    rankoptions(choice.options, tiebreakof(view, TIEBREAK::highest));
    return choice;
}

CARDCHOICE expertdiscard(const SEATVIEW& view) {
    CARDCHOICE choice;
    std::vector<signed char> six(view.hand, view.hand + view.handcount);
    for (signed char c : six) {
        choice.options.push_back({c, 0, 0});
    }
    ExpertRandom random(seedofview(view));
    std::vector<SAMPLEDDEAL> deals = sampledeals(view, view.settings.discardsamples, random);
    int leader = nextinplay(view.dealer, view.sittingout);
    int makers = makerside(view);
    auto solve = [&](int n, std::vector<int>& tricks) {
        // A copy for this row, as the dealer's hand is replaced for each option. All options meet
        // the same deals, so the luck of the draw touches them alike.
        SAMPLEDDEAL deal = deals[static_cast<std::size_t>(n)];
        for (std::size_t option = 0; option < six.size(); ++option) {
            deal.cards[static_cast<int>(view.seat)] = withoutcard(six, six[option]);
            int even = tricksofdeal(deal.cards, view.trumpsuit, view.sittingout, leader);
            tricks[option] = makers == 0 ? even : 5 - even;
        }
    };
    addresults(choice.options, view,
               solvedeals(static_cast<int>(deals.size()), static_cast<int>(six.size()), solve));
    rankoptions(choice.options, tiebreakof(view, TIEBREAK::lowest));
    return choice;
}

CARDCHOICE expertpartnercard(const SEATVIEW& view) {
    CARDCHOICE choice;
    std::vector<signed char> mine(view.hand, view.hand + view.handcount);
    for (signed char c : mine) {
        choice.options.push_back({c, 0, 0});
    }
    SEATVIEW asked = view;
    // The partner will sit out, but its cards are in play until it passes.
    asked.sittingout = -1;
    ExpertRandom random(seedofview(view));
    std::vector<SAMPLEDDEAL> deals = sampledeals(asked, view.settings.discardsamples, random);
    int leader = nextinplay(view.dealer, view.seat);
    int makers = makerside(view);
    auto solve = [&](int n, std::vector<int>& tricks) {
        SAMPLEDDEAL deal = deals[static_cast<std::size_t>(n)];
        // Copied, not referenced: the maker's hand in deal is overwritten below, and each option
        // must start from the same dealt cards.
        const std::vector<signed char> lone = deal.cards[static_cast<int>(view.maker)];
        for (std::size_t option = 0; option < mine.size(); ++option) {
            std::vector<signed char> six = lone;
            six.push_back(mine[option]);
            // The maker lays one of the six away by the quick rule, and that may be the very card
            // passed.
            deal.cards[static_cast<int>(view.maker)] =
                withoutcard(six, quickdiscard(six, view.trumpsuit));
            int even = tricksofdeal(deal.cards, view.trumpsuit, view.seat, leader);
            tricks[option] = makers == 0 ? even : 5 - even;
        }
    };
    addresults(choice.options, view,
               solvedeals(static_cast<int>(deals.size()), static_cast<int>(mine.size()), solve));
    rankoptions(choice.options, tiebreakof(view, TIEBREAK::highest));
    return choice;
}
