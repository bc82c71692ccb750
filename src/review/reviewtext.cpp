/*
 * Turns a stored hand into lines of text: for each deal the cards, then the player's decisions in
 * it, and at the end the total cost and the par. A weighed hand takes its decisions from the
 * record's own list, matched to deals by number; an unweighed one has only its moves, so the deal
 * they belong to is worked out from the bidding. Names of questions and answers share the same
 * helpers, which show a value out of range as a question mark. The column widths add up to the
 * promised line width, so a longer word needs them counted again.
 */
#include "review/reviewtext.h"

#include <algorithm>
#include <cstdio>

#include "cards/eutrump.h"
#include "review/reviewpar.h"
#include "screen/eudialog.h"

namespace {

// The player sits in seat 3.
constexpr int player = 3;
// Indexed by suit number, in the same order as the letters in cardname, with no trump last.
const char* const suitwords[5] = {"Hearts", "Diamonds", "Clubs", "Spades", "No trump"};

// Cards run from 0 to 23, six to a suit from the 9 up: 10 gives 10 % 6 = 4 and 10 / 6 = 1, the KD.
std::string cardname(int cardnum) {
    const char* ranks[6] = {"9", "10", "J", "Q", "K", "A"};
    const char suits[4] = {'H', 'D', 'C', 'S'};
    if (cardnum < 0 || cardnum > 23) {
        return "?";
    }
    return ranks[cardnum % 6] + std::string(1, suits[cardnum / 6]);
}

std::string seatname(const HISTORYGAME& game, int seat) {
    return seat >= 0 && seat < 4 ? game.names[seat] : "?";
}

std::string worthtext(double points) {
    char text[16];
    formatworth(points, text, sizeof text);
    return text;
}

// Only ever lengthens: a text over the width is kept whole and pushes the rest of its line to the
// right.
std::string padded(std::string text, std::size_t width) {
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

// A bid as the hint names it.
std::string bidname(bool firstround, int outcome, int suit, bool dealing) {
    if (outcome == bidpass) {
        return "Pass";
    }
    if (firstround) {
        // Going alone is named first, so a dealer who does so reads "Alone" and not "Pick". The
        // suit is left out, as in this round it can only be the turned-up card's.
        return outcome == bidalone ? "Alone" : dealing ? "Pick" : "Order";
    }
    std::string name = suit >= 0 && suit <= notrump ? suitwords[suit] : "?";
    return outcome == bidalone ? name + " alone" : name;
}

// The hands of the others are left out of a hand still in play.
void adddeal(std::vector<std::string>& lines, const HISTORYGAME& game, const HISTORYDEAL& deal,
             bool othershidden = false) {
    lines.push_back("  " + seatname(game, deal.dealer) + " deals, the " + cardname(deal.turnedup) +
                    " turned up");
    // Starting at the player's seat shows that hand alone only because seat 3 is the last one.
    for (int seat = othershidden ? player : 0; seat < 4; ++seat) {
        std::string line = "    " + padded(game.names[seat], 12);
        for (int n = 0; n < 5; ++n) {
            line += " " + cardname(deal.hands[seat][n]);
        }
        lines.push_back(line);
    }
}

std::string decisionline(const HISTORYDECISION& d, bool dealing) {
    char cost[16];
    std::snprintf(cost, sizeof cost, "%.1f", costof(d));
    // The columns before the cost take 72 characters, which leaves four for the figure within 76.
    // The longest answer, "No trump alone", has 14 letters and still leaves a blank in its 15.
    return "    " + padded(questionname(d), 16) + padded(answername(d, false, dealing), 15) +
           padded(worthtext(d.worth), 6) + "best " + padded(answername(d, true, dealing), 15) +
           padded(worthtext(d.bestworth), 6) + "cost " + cost;
}

// One of the player's moves, unweighed.
std::string unweighedline(const HISTORYMOVE& move, bool dealing) {
    switch (move.kind) {
    case MOVEKIND::bid:
        return padded(move.round == 1 ? "Bid, round 1" : "Bid, round 2", 16) +
               bidname(move.round == 1, move.outcome, move.suit, dealing);
    case MOVEKIND::discard:
        return padded("Discard", 16) + cardname(move.card);
    case MOVEKIND::give:
        return padded("Card to partner", 16) + cardname(move.card);
    default:
        return padded("Trick " + std::to_string(move.trick + 1), 16) + cardname(move.card);
    }
}

// The player's moves of a hand stored before decisions were weighed.
void addunweighed(std::vector<std::string>& lines, const HISTORYGAME& game,
                  const HISTORYHAND& hand) {
    std::size_t deal = 0;
    adddeal(lines, game, hand.deals[0]);
    for (const HISTORYMOVE& move : hand.moves) {
        // Trick entries are no choice of the player's and are passed over.
        if (move.seat == player && move.kind != MOVEKIND::trick) {
            lines.push_back("    " + unweighedline(move, hand.deals[deal].dealer == player));
        }
        // The dealer's second pass throws the deal in.
        if (move.kind == MOVEKIND::bid && move.round == 2 && move.outcome == bidpass &&
            move.seat == hand.deals[deal].dealer && deal + 1 < hand.deals.size()) {
            adddeal(lines, game, hand.deals[++deal]);
        }
    }
}

} // namespace

// The kind decides which fields count: the bids read outcome and suit, and the other kinds read
// the card alone.
std::string answername(const HISTORYDECISION& d, bool best, bool dealing) {
    int outcome = best ? d.bestoutcome : d.outcome;
    int suit = best ? d.bestsuit : d.suit;
    int cardnum = best ? d.bestcard : d.card;
    switch (d.kind) {
    case DECISIONKIND::firstround:
        return bidname(true, outcome, suit, dealing);
    case DECISIONKIND::secondround:
        return bidname(false, outcome, suit, dealing);
    default:
        return cardname(cardnum);
    }
}

std::string questionname(const HISTORYDECISION& d) {
    switch (d.kind) {
    case DECISIONKIND::firstround:
        return "Bid, round 1";
    case DECISIONKIND::secondround:
        return "Bid, round 2";
    case DECISIONKIND::discard:
        return "Discard";
    case DECISIONKIND::partnercard:
        return "Card to partner";
    case DECISIONKIND::play:
        break;
    }
    // Tricks are counted from 0 in the record, so 2 reads "Trick 3".
    return "Trick " + std::to_string(d.trick + 1);
}

double costof(const HISTORYDECISION& decision) {
    // An answer worth 0.8 against a best of 1.5 costs 0.7; one that comes out above the best costs
    // 0 and cannot lower the hand's total.
    return std::max(0.0, decision.bestworth - decision.worth);
}

std::vector<std::string> reviewlines(const HISTORYGAME& game, const HISTORYHAND& hand,
                                     bool othershidden) {
    std::vector<std::string> lines;
    lines.push_back("Hand " + std::to_string(hand.number));
    // Has to come before the rest, since addunweighed reads the first deal without asking whether
    // there is one.
    if (hand.deals.empty()) {
        lines.push_back("  No cards dealt yet.");
        return lines;
    }
    if (!hand.reviewed) {
        addunweighed(lines, game, hand);
        lines.push_back("  No worths: this hand was stored before decisions were weighed.");
    } else {
        double total = 0;
        for (std::size_t deal = 0; deal < hand.deals.size(); ++deal) {
            adddeal(lines, game, hand.deals[deal], othershidden);
            bool dealing = hand.deals[deal].dealer == player;
            for (const HISTORYDECISION& d : hand.decisions) {
                if (d.deal == static_cast<int>(deal)) {
                    lines.push_back(decisionline(d, dealing));
                    // Sums the costs before rounding, so the total can differ from the printed
                    // figures: three costs of 0.04 each show 0.0 but total 0.1.
                    total += costof(d);
                }
            }
        }
        char cost[16];
        std::snprintf(cost, sizeof cost, "%.1f", total);
        lines.push_back(std::string("  Total cost of your decisions: ") + cost);
    }
    int par = 0;
    // The test for hidden hands comes first, so the solver is not run for a hand in play. A stored
    // hand gets its par whether or not it was weighed, and the line is left out when the record
    // cannot be solved.
    if (!othershidden && parofhand(hand, &par)) {
        lines.push_back("  Par: " + worthtext(par) + " (every card open, best play)");
    }
    return lines;
}
