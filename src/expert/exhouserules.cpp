/*
 * Weighs two yes-or-no questions, defending alone and trading a farmer's hand, by playing both
 * answers out over sampled deals and averaging points and worth. Each function draws its deals
 * once from a seed taken from the view and scores both answers on the same deals, so a difference
 * comes from the answer and not from the draw. The sorted result has the preferred answer in
 * front. The file also fills in which seats are out of the hand, which the playouts for a lone
 * defender rely on.
 */
#include "expert/exhouserules.h"

#include <algorithm>

#include "cards/euchre.h"
#include "expert/explay.h"
#include "expert/exscore.h"
#include "logic/eulogic.h"

namespace {

// The first seat to lead: the dealer's left, passing over those sitting out.
int firstleader(const SEATVIEW& view, int defenderout) {
    int seat = view.dealer;
    do {
        // Seats wrap round, so after dealer 3 comes seat 0. A value of -1 for nobody out matches
        // no seat and skips nothing.
        seat = (seat + 1) & 3;
    } while (seat == view.sittingout || seat == defenderout);
    return seat;
}

// The tricks seats 0 and 2 take in one deal, the partner out or not.
int eventricks(const SEATVIEW& view, const SAMPLEDDEAL& deal, bool alone) {
    int partner = view.seat ^ 2;
    OPENTABLE table;
    for (int seat = 0; seat < 4; ++seat) {
        const std::vector<signed char>& cards = deal.cards[seat];
        bool out = seat == view.sittingout || (alone && seat == partner);
        // A seat that is out gets an empty set, so its cards cannot take part in the solved deal.
        table.hand[seat] =
            out ? 0 : setofcards(cards.data(), static_cast<int>(cards.size()), view.trumpsuit);
    }
    table.sittingout = view.sittingout;
    table.defenderout = static_cast<signed char>(alone ? partner : -1);
    table.trumpless = view.trumpsuit == notrump;
    table.leader = static_cast<signed char>(firstleader(view, table.defenderout));
    return expertsolver().tricksforevenseats(table);
}

// The hand after the trade: the kitty's cards in place of the three given.
std::vector<signed char> tradedhand(const SEATVIEW& view, const SAMPLEDDEAL& deal) {
    signed char given[3];
    farmercards(view.hand, view.handcount, given);
    std::vector<signed char> hand;
    for (int n = 0; n < view.handcount; ++n) {
        signed char cardnum = view.hand[n];
        // Dropping the three given cards and adding the out-of-play cards below leaves the view
        // itself unchanged; only the returned copy is the traded hand.
        if (cardnum != given[0] && cardnum != given[1] && cardnum != given[2]) {
            hand.push_back(cardnum);
        }
    }
    const std::vector<signed char>& kitty = deal.cards[outofplay];
    hand.insert(hand.end(), kitty.begin(), kitty.end());
    return hand;
}

// The best result the seat's side can make of the deal as maker, over the
// four suits: its worth and points.
void bestcontract(const SEATVIEW& view, const SAMPLEDDEAL& deal, FARMERWORTH* option, int count) {
    int side = view.seat % 2;
    int leader = (view.dealer + 1) & 3;
    double bestworth = -1;
    double bestpoints = 0;
    for (int suit = 0; suit < 4; ++suit) {
        int even = tricksofdeal(deal.cards, suit, -1, leader);
        // The count is for seats 0 and 2, so the other side has the rest of five: 2 for them means
        // 3 for side 1.
        HANDPOINTS points = handpoints(side, false, side == 0 ? even : 5 - even);
        double worth = worthofpoints(points, side, view.score, view.target);
        // Suits are compared by worth alone, and an equal one does not displace the earlier suit.
        // The points kept are those of the chosen suit, even if another suit gained more.
        if (worth > bestworth) {
            bestworth = worth;
            bestpoints = points.gained[side] - points.gained[1 - side];
        }
    }
    // Each deal adds its share, so after all the deals the option holds the average.
    option->worth += bestworth / count;
    option->points += bestpoints / count;
}

} // namespace

bool mustgoalone(const SEATVIEW& view, int seat, bool firstround) {
    return view.canadian != 0 && firstround && seat == (view.dealer ^ 2);
}

void notelonedefender(SEATVIEW& view) {
    view.defenderout = -1;
    // Before trump is made there are no defenders to tell apart, and the seat sitting out stays as
    // the caller set it.
    if (view.maker < 0) {
        return;
    }
    for (signed char seat = 0; seat < 4; ++seat) {
        if (player[seat].isalone == 1 && seat % 2 != view.maker % 2) {
            view.defenderout = static_cast<signed char>(seat ^ 2);
        }
    }
    // Worked out from the maker instead of from who is out of the game, since a lone defender's
    // partner may be out too: a lone maker in seat 1 puts seat 3 here.
    view.sittingout = view.alone != 0 ? static_cast<signed char>(view.maker ^ 2) : -1;
}

std::vector<DEFENCEWORTH> expertdefence(const SEATVIEW& view) {
    std::vector<DEFENCEWORTH> options = {{false, 0, 0}, {true, 0, 0}};
    ExpertRandom random(seedofview(view));
    std::vector<SAMPLEDDEAL> deals = sampledeals(view, view.settings.bidsamples, random);
    int count = static_cast<int>(deals.size());
    int side = view.seat % 2;
    int makers = view.maker % 2;
    for (const SAMPLEDDEAL& deal : deals) {
        for (DEFENCEWORTH& option : options) {
            int even = eventricks(view, deal, option.alone);
            // The score is taken from the makers' tricks, although the seat asking is a defender;
            // the gains are turned to its own side below.
            HANDPOINTS points =
                handpoints(makers, view.alone != 0, makers == 0 ? even : 5 - even, option.alone);
            // The cast makes this a floating-point division, so fractions of a point survive the
            // averaging.
            option.points +=
                (points.gained[side] - points.gained[1 - side]) / static_cast<double>(count);
            option.worth += worthofpoints(points, side, view.score, view.target) / count;
        }
    }
    // Of equal ones, defending with the partner risks less.
    std::stable_sort(options.begin(), options.end(),
                     [](const DEFENCEWORTH& a, const DEFENCEWORTH& b) {
                         return a.worth != b.worth ? a.worth > b.worth : a.points > b.points;
                     });
    return options;
}

std::vector<FARMERWORTH> expertfarmer(const SEATVIEW& view) {
    std::vector<FARMERWORTH> options = {{false, 0, 0}, {true, 0, 0}};
    ExpertRandom random(seedofview(view));
    std::vector<SAMPLEDDEAL> deals = sampledeals(view, view.settings.bidsamples, random);
    int count = static_cast<int>(deals.size());
    for (SAMPLEDDEAL& deal : deals) {
        // Keeping must be weighed first, because the next step overwrites the seat's hand in this
        // deal.
        bestcontract(view, deal, &options[0], count);
        deal.cards[static_cast<int>(view.seat)] = tradedhand(view, deal);
        bestcontract(view, deal, &options[1], count);
    }
    // Of equal ones, keeping the hand dealt.
    std::stable_sort(options.begin(), options.end(),
                     [](const FARMERWORTH& a, const FARMERWORTH& b) {
                         return a.worth != b.worth ? a.worth > b.worth : a.points > b.points;
                     });
    return options;
}
