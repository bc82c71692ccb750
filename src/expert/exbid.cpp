#include "expert/exbid.h"

#include <algorithm>
#include <utility>

#include "cards/eutrump.h"
#include "expert/exbidders.h"
#include "expert/exclassic.h"
#include "expert/exhouserules.h"
#include "expert/exlead.h"
#include "expert/explay.h"
#include "expert/exrandom.h"
#include "expert/exscore.h"
#include "expert/exthreads.h"
#include "logic/eulogic.h"

namespace {

BIDWATCHER bidwatcher = nullptr;

using HAND = std::vector<signed char>;

HAND without(const HAND& cards, signed char cardnum) {
    HAND rest;
    for (signed char c : cards) {
        if (c != cardnum) {
            rest.push_back(c);
        }
    }
    return rest;
}

enum class LATERBID : signed char { contract, thrownin, ownturn };

struct CONTRACT {
    int maker;
    int trumpsuit;
    bool alone;
    // The dealer takes the turned-up card.
    bool pickup;
};

// A deal of the bidding: five cards a seat; the expert's own choices use
// its quick discard, the others the classic ones.
class BidPlayout {
  public:
    BidPlayout(const SEATVIEW& seatview, const SAMPLEDDEAL& deal) : view(seatview) {
        for (int seat = 0; seat < 4; ++seat) {
            hands[seat] = deal.cards[seat];
        }
    }

    // Plays the deal out under the contract: the points each side gains.
    // `openlead` makes the first lead with every hand open, whatever the
    // settings say.
    HANDPOINTS play(const CONTRACT& contract, bool openlead = false) const {
        HAND dealt[4];
        std::copy(hands, hands + 4, dealt);
        int trumpsuit = contract.trumpsuit;
        if (contract.pickup) {
            HAND& six = dealt[static_cast<int>(view.dealer)];
            six.push_back(view.upcard);
            six = without(six, discardof(view.dealer, six, trumpsuit));
        }
        int sittingout = -1;
        if (contract.alone) {
            sittingout = contract.maker ^ 2;
            if (view.passbest != 0) {
                HAND& lone = dealt[contract.maker];
                lone.push_back(classicbestcard(dealt[sittingout], trumpsuit));
                lone = without(lone, discardof(contract.maker, lone, trumpsuit));
            }
        }
        int leader = nextinplay(view.dealer, sittingout);
        int even = tricksfromlead(dealt, contract, sittingout, leader, openlead);
        int makerside = contract.maker % 2;
        return handpoints(makerside, contract.alone, makerside == 0 ? even : 5 - even);
    }

    // The bidding after the seat passes, to the first bid, the throw-in or,
    // when `ownturn` asks for it, the seat's own turn in the second round;
    // otherwise the seat itself is judged the classic way there too.
    LATERBID laterbid(bool firstround, bool ownturn, CONTRACT* contract) const {
        int seat = view.seat;
        if (firstround) {
            while (seat != view.dealer) {
                seat = (seat + 1) & 3;
                int result = turnedupbid(seat);
                if (mustgoalone(view, seat, true)) {
                    result = canadianorder(result);
                }
                if (result != bidpass) {
                    *contract = {seat, view.upcard / 6, result == bidalone, true};
                    return LATERBID::contract;
                }
            }
            seat = view.dealer;
        }
        while (seat != view.dealer || firstround) {
            firstround = false;
            seat = (seat + 1) & 3;
            if (ownturn && seat == view.seat) {
                return LATERBID::ownturn;
            }
            if (namesuit(seat, contract)) {
                return LATERBID::contract;
            }
        }
        return LATERBID::thrownin;
    }

  private:
    // The whole deal from its first lead, the lead made open or from the
    // leader's own view as the settings (or `openlead`) say.
    int tricksfromlead(const HAND* dealt, const CONTRACT& contract, int sittingout, int leader,
                       bool openlead) const {
        int samples = openlead ? 0 : view.settings.leadsamples;
        if (samples == 0) {
            return tricksofdeal(dealt, contract.trumpsuit, sittingout, leader);
        }
        const HAND& dealers = dealt[static_cast<int>(view.dealer)];
        bool known = contract.pickup && view.dealer != sittingout &&
                     std::find(dealers.begin(), dealers.end(), view.upcard) != dealers.end();
        OPENINGDEAL opening{dealt, contract.trumpsuit, sittingout, leader,
                            known ? view.upcard : static_cast<signed char>(-1)};
        return tricksafterownlead(opening, samples, seedofdeal(dealt, contract));
    }

    // A seed of the deal and the contract, so that every thread draws the
    // leader's deals alike.
    static std::uint64_t seedofdeal(const HAND* dealt, const CONTRACT& contract) {
        std::vector<signed char> bytes = {static_cast<signed char>(contract.maker),
                                          static_cast<signed char>(contract.trumpsuit),
                                          static_cast<signed char>(contract.alone)};
        for (int seat = 0; seat < 4; ++seat) {
            bytes.insert(bytes.end(), dealt[seat].begin(), dealt[seat].end());
        }
        return seedofbytes(bytes.data(), static_cast<int>(bytes.size()), 0x1ead);
    }

    // Whether the seat's answers in the playouts come from the model of the
    // expert's bids.
    bool modelled(int seat) const {
        return view.settings.modelledbidders && view.expertbidder[seat];
    }

    // The model's two chances are drawn from the seat's cards and the round,
    // so that every thread draws alike.
    std::pair<double, double> drawsfor(int seat, bool firstround) const {
        const HAND& cards = hands[seat];
        std::uint64_t salt = (firstround ? 0xb1d0 : 0xb2d0) + static_cast<std::uint64_t>(seat);
        std::uint64_t bits = seedofbytes(cards.data(), static_cast<int>(cards.size()), salt);
        constexpr double scale = 1.0 / (1 << 24);
        return {static_cast<double>(bits >> 40) * scale,
                static_cast<double>((bits >> 16) & 0xffffff) * scale};
    }

    // A side this close to the game goes alone no more than the classic
    // seats do.
    int withinreach(int seat, int result) const {
        return result == bidalone && view.score[seat % 2] >= view.target - 2 ? bidmake : result;
    }

    // A later seat's answer to the turned-up card.
    int turnedupbid(int seat) const {
        if (!modelled(seat)) {
            return classicturnedup(hands[seat], view.upcard, seat, view.dealer,
                                   view.score[seat % 2], view.target);
        }
        auto [biddraw, alonedraw] = drawsfor(seat, true);
        return withinreach(seat, modelledturnedup(hands[seat], view.upcard, seat, view.dealer,
                                                  biddraw, alonedraw));
    }

    // The model's second-round answer, and the suit it names.
    int modelledname(int seat, int* suit) const {
        auto [biddraw, alonedraw] = drawsfor(seat, false);
        return withinreach(
            seat, modelledsecondround(hands[seat], view.upcard / 6, biddraw, alonedraw, suit));
    }

    // A later seat's second-round bid; the model judges no trump not at all,
    // so under /notrump the classic rules answer. A stuck dealer must name a
    // suit.
    bool namesuit(int seat, CONTRACT* contract) const {
        int suit = -1;
        int result = modelled(seat) && view.notrumpallowed == 0
                         ? modelledname(seat, &suit)
                         : classicothertrump(hands[seat], view.upcard / 6, view.score[seat % 2],
                                             view.target, &suit, view.notrumpallowed != 0);
        if (result == bidpass && view.dealerstuck != 0 && seat == view.dealer) {
            result = bidmake;
            suit = strongestsuit(hands[seat]);
        }
        if (result == bidpass) {
            return false;
        }
        *contract = {seat, suit, result == bidalone, false};
        return true;
    }

    // For a dealer who may not pass: the suit its cards are worth most in.
    int strongestsuit(const HAND& hand) const {
        int best = -1;
        int bestsum = -1;
        for (int suit = 0; suit < 4; ++suit) {
            if (suit == view.upcard / 6) {
                continue;
            }
            int sum = 0;
            for (signed char c : hand) {
                sum += classicvalue(c, suit);
            }
            if (sum > bestsum) {
                bestsum = sum;
                best = suit;
            }
        }
        return best;
    }

    // The quick discard for the expert's own seat, the classic one for the others.
    signed char discardof(int seat, const HAND& six, int trumpsuit) const {
        return seat == view.seat ? quickdiscard(six, trumpsuit) : classicdiscard(six, trumpsuit);
    }

    const SEATVIEW& view;
    HAND hands[4];
};

// Adds one deal's points and worth to the option's averages.
void addresult(BIDWORTH& option, const SEATVIEW& view, const HANDPOINTS& points, int deals) {
    int side = view.seat % 2;
    option.points += (points.gained[side] - points.gained[1 - side]) / static_cast<double>(deals);
    option.worth += worthofpoints(points, side, view.score, view.target) / deals;
}

// The answers of the second round: pass unless the dealer is stuck, then
// each other suit (and no trump when allowed), with the partner or alone.
std::vector<BIDWORTH> secondroundoptions(const SEATVIEW& view) {
    std::vector<BIDWORTH> options;
    if (view.dealerstuck == 0 || view.seat != view.dealer) {
        options.push_back({bidpass, -1, 0, 0});
    }
    for (signed char suit = 0; suit < 4; ++suit) {
        if (suit != view.upcard / 6) {
            options.push_back({bidmake, suit, 0, 0});
            options.push_back({bidalone, suit, 0, 0});
        }
    }
    if (view.notrumpallowed != 0) {
        options.push_back({bidmake, notrump, 0, 0});
        options.push_back({bidalone, notrump, 0, 0});
    }
    return options;
}

// The points of the bidding the later seats finish, or of the throw-in.
HANDPOINTS pointsoflater(const BidPlayout& playout, bool firstround, bool openlead = false) {
    CONTRACT later{};
    if (playout.laterbid(firstround, false, &later) == LATERBID::contract) {
        return playout.play(later, openlead);
    }
    return HANDPOINTS{};
}

// The points one answer gives in one deal: a bid is played out at once, a
// pass after the later seats' bids.
HANDPOINTS pointsof(const BidPlayout& playout, const BIDWORTH& option, const SEATVIEW& view,
                    bool firstround, bool openlead = false) {
    if (option.answer != bidpass) {
        bool alone = option.answer == bidalone || mustgoalone(view, view.seat, firstround);
        return playout.play({view.seat, option.suit, alone, firstround}, openlead);
    }
    return pointsoflater(playout, firstround, openlead);
}

// The higher worth, then the more points; between equal ones the bid that
// risks less (a pass, then a bid with the partner, then alone), then the
// suits in their order.
bool betterbid(const BIDWORTH& a, const BIDWORTH& b) {
    if (a.worth != b.worth) {
        return a.worth > b.worth;
    }
    if (a.points != b.points) {
        return a.points > b.points;
    }
    if (a.answer != b.answer) {
        return a.answer < b.answer;
    }
    return a.suit < b.suit;
}

// The one second-round answer of best average worth over the deals whose
// bidding comes back to the seat: the seat knows no more in one of them
// than in another, so it cannot choose a different answer in each.
std::size_t bestsecondanswer(const SEATVIEW& view, std::vector<BIDWORTH> answers,
                             const std::vector<std::vector<HANDPOINTS>>& results) {
    for (const std::vector<HANDPOINTS>& deal : results) {
        for (std::size_t answer = 0; answer < deal.size(); ++answer) {
            addresult(answers[answer], view, deal[answer], 1);
        }
    }
    std::size_t best = 0;
    for (std::size_t answer = 1; answer < answers.size(); ++answer) {
        if (betterbid(answers[answer], answers[best])) {
            best = answer;
        }
    }
    return best;
}

// The points of a first-round pass in one deal. When the bidding comes
// back to the seat in the second round, each of its answers is played out
// with every hand open from the first lead instead, to choose among them
// cheaply (the answer chosen is played out again in full).
HANDPOINTS pointsofpass(const BidPlayout& playout, const SEATVIEW& view,
                        const std::vector<BIDWORTH>& secondanswers,
                        std::vector<HANDPOINTS>* secondpoints) {
    CONTRACT later{};
    switch (playout.laterbid(true, true, &later)) {
    case LATERBID::contract:
        return playout.play(later);
    case LATERBID::ownturn:
        for (const BIDWORTH& answer : secondanswers) {
            secondpoints->push_back(pointsof(playout, answer, view, false, true));
        }
        break;
    case LATERBID::thrownin:
        break;
    }
    return HANDPOINTS{};
}

// A first-round pass, in every deal that comes back to the seat, gives the
// points of the one second-round answer it would choose there.
void settlesecondturn(const SEATVIEW& view, const std::vector<SAMPLEDDEAL>& deals,
                      const std::vector<BIDWORTH>& secondanswers,
                      const std::vector<std::vector<HANDPOINTS>>& secondresults, std::size_t pass,
                      std::vector<std::vector<HANDPOINTS>>* results) {
    const BIDWORTH& chosen = secondanswers[bestsecondanswer(view, secondanswers, secondresults)];
    foreachdeal(static_cast<int>(deals.size()), [&](int n) {
        auto deal = static_cast<std::size_t>(n);
        if (!secondresults[deal].empty()) {
            BidPlayout playout(view, deals[deal]);
            (*results)[deal][pass] = pointsof(playout, chosen, view, false);
        }
    });
}

// Plays each answer out over sampled deals and ranks the answers best first.
BIDCHOICE judge(const SEATVIEW& view, std::vector<BIDWORTH> options, bool firstround) {
    ExpertRandom random(seedofview(view));
    std::vector<SAMPLEDDEAL> deals = sampledeals(view, view.settings.bidsamples, random);
    int count = static_cast<int>(deals.size());
    bool ownsecond = firstround && view.settings.ownsecondround;
    std::vector<BIDWORTH> secondanswers;
    if (ownsecond) {
        secondanswers = secondroundoptions(view);
    }
    // Each deal's points for each answer, summed in the deals' order below
    // so that the threads change nothing.
    std::vector<std::vector<HANDPOINTS>> results(deals.size(),
                                                 std::vector<HANDPOINTS>(options.size()));
    std::vector<std::vector<HANDPOINTS>> secondresults(deals.size());
    foreachdeal(count, [&](int n) {
        auto deal = static_cast<std::size_t>(n);
        BidPlayout playout(view, deals[deal]);
        for (std::size_t option = 0; option < options.size(); ++option) {
            results[deal][option] =
                ownsecond && options[option].answer == bidpass
                    ? pointsofpass(playout, view, secondanswers, &secondresults[deal])
                    : pointsof(playout, options[option], view, firstround);
        }
    });
    if (ownsecond) {
        auto pass = static_cast<std::size_t>(
            std::find_if(options.begin(), options.end(),
                         [](const BIDWORTH& option) { return option.answer == bidpass; }) -
            options.begin());
        settlesecondturn(view, deals, secondanswers, secondresults, pass, &results);
    }
    for (const std::vector<HANDPOINTS>& deal : results) {
        for (std::size_t option = 0; option < options.size(); ++option) {
            addresult(options[option], view, deal[option], count);
        }
    }
    std::stable_sort(options.begin(), options.end(), betterbid);
    BIDCHOICE choice{options};
    if (bidwatcher != nullptr) {
        bidwatcher(view, choice, firstround);
    }
    return choice;
}

} // namespace

void watchbids(BIDWATCHER watcher) {
    bidwatcher = watcher;
}

BIDCHOICE expertturnedup(const SEATVIEW& view) {
    signed char suit = static_cast<signed char>(view.upcard / 6);
    return judge(view, {{bidpass, -1, 0, 0}, {bidmake, suit, 0, 0}, {bidalone, suit, 0, 0}}, true);
}

BIDCHOICE expertothertrump(const SEATVIEW& view) {
    return judge(view, secondroundoptions(view), false);
}
