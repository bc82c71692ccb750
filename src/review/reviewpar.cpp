/*
 * Replays the record's moves onto the last deal to get the hands as they stood at the first lead,
 * has the solver play them out, and turns the makers' tricks into points. A record without trump
 * or maker, a card taken from a hand that lacks it, or a wrong hand size gives false, with the
 * caller's points left untouched.
 */
#include "review/reviewpar.h"

#include <algorithm>
#include <vector>

#include "cards/eutrump.h"
#include "expert/explay.h"
#include "expert/exscore.h"
#include "expert/exview.h"

namespace {

using HANDS = std::vector<signed char>[4];

bool takeout(std::vector<signed char>& hand, int cardnum) {
    auto found = std::find(hand.begin(), hand.end(), cardnum);
    if (found == hand.end()) {
        return false;
    }
    hand.erase(found);
    return true;
}

// The last deal's hands after the turned-up card is taken, the lone
// partner's card passed and the cards laid away.
bool handsatfirstlead(const HISTORYHAND& hand, HANDS& hands) {
    const HISTORYDEAL& deal = hand.deals.back();
    for (int seat = 0; seat < 4; ++seat) {
        hands[seat].assign(deal.hands[seat], deal.hands[seat] + 5);
    }
    // A thrown-in deal holds only passes in its bidding, so the moves of earlier deals pass
    // through here without changing the last deal's hands.
    for (const HISTORYMOVE& move : hand.moves) {
        if (move.kind == MOVEKIND::bid && move.round == 1 && move.outcome != bidpass) {
            hands[deal.dealer].push_back(static_cast<signed char>(deal.turnedup));
        } else if (move.kind == MOVEKIND::give) {
            if (!takeout(hands[move.seat], move.card)) {
                return false;
            }
            hands[hand.maker].push_back(static_cast<signed char>(move.card));
        } else if (move.kind == MOVEKIND::discard && !takeout(hands[move.seat], move.card)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool parofhand(const HISTORYHAND& hand, int* points) {
    if (hand.deals.empty() || hand.trump < 0 || hand.trump > notrump || hand.maker < 0 ||
        hand.maker > 3) {
        return false;
    }
    HANDS hands;
    if (!handsatfirstlead(hand, hands)) {
        return false;
    }
    int sittingout = hand.alone >= 0 ? (hand.alone + 2) % 4 : -1;
    for (int seat = 0; seat < 4; ++seat) {
        // The dealer holds six cards between picking up and laying away, so a record that stops
        // there fails here. A lone player's partner has given a card away and is exempt.
        if (seat != sittingout && hands[seat].size() != 5) {
            return false;
        }
    }
    int leader = nextinplay(hand.deals.back().dealer, sittingout);
    int eventricks = tricksofdeal(hands, hand.trump, sittingout, leader);
    int makerside = hand.maker % 2;
    // The solver's count is for seats 0 and 2: with seat 3 the maker and a count of 2, the makers
    // took 5 - 2 = 3.
    int makertricks = makerside == 0 ? eventricks : 5 - eventricks;
    HANDPOINTS result = handpoints(makerside, hand.alone >= 0, makertricks);
    *points = result.gained[1] - result.gained[0];
    return true;
}
