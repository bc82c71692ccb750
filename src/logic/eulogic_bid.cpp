// The classic computer's bids and the cards it lays away or hands over.
#include <algorithm>
#include <cstdint>
#include <functional>

#include "cards/eucard.h"
#include "cards/euchre.h"
#include "logic/eulogic.h"

namespace {

constexpr int pass = 0;
constexpr int maketrump = 1;
constexpr int goalone = 2;

// A hand's values under a trump suit, with room for the turned-up card.
struct VALUES {
    int value[7];
    int count;
};

// Highest first.
VALUES valuesof(const signed char* hand, int count, signed char trumpsuit) {
    VALUES values{{}, count};
    for (int n = 0; n < count; ++n) {
        values.value[n] = valueundertrump(hand[n], trumpsuit);
    }
    std::sort(values.value, values.value + values.count, std::greater<int>());
    return values;
}

// A team this close to winning takes no risk of a lone euchre.
int limitalone(int result, int teampoints, int target) {
    return result == goalone && teampoints >= target - 2 ? maketrump : result;
}

} // namespace

// The dealer's side judges its hand with the card the dealer would take. An
// opponent of the dealer counts only its cards above the turned-up card and
// the best one below it: the rest are judged as worthless nines.
int classicjudgeturnedup(const signed char* hand, int count, signed char upcard, bool dealerside,
                         int teampoints, int target) {
    signed char trumpsuit = static_cast<signed char>(upcard / 6);
    VALUES values = valuesof(hand, count, trumpsuit);
    int upvalue = valueundertrump(upcard, trumpsuit);
    if (dealerside) {
        values.value[values.count++] = upvalue;
    } else {
        for (int n = 0; n + 1 < values.count; ++n) {
            if (values.value[n] < upvalue) {
                values.value[n + 1] = 0;
            }
        }
    }
    return limitalone(evaluatehand(values.value, values.count), teampoints, target);
}

// Judges every suit but the turned-down one and keeps the best judgement; on
// a tie the earlier suit wins. A stuck dealer who would pass names the suit
// whose hand value is highest instead, the earlier suit again on a tie.
int classicjudgeother(const signed char* hand, int count, signed char turnedsuit, bool stuck,
                      int teampoints, int target, signed char* suit) {
    int best = pass;
    signed char bestsuit = -1;
    std::int32_t highest = -1;
    signed char highestsuit = -1;
    for (signed char s = 0; s < 4; ++s) {
        if (s == turnedsuit) {
            continue;
        }
        VALUES values = valuesof(hand, count, s);
        std::int32_t handvalue = bestfivevalue(values.value, values.count);
        int judged = evaluatehand(values.value, values.count);
        if (judged > best) {
            best = judged;
            bestsuit = s;
        }
        if (handvalue > highest) {
            highest = handvalue;
            highestsuit = s;
        }
    }
    if (best != pass) {
        *suit = bestsuit;
        return limitalone(best, teampoints, target);
    }
    if (!stuck) {
        return pass;
    }
    *suit = highestsuit;
    return maketrump;
}

int classicbidturnedup(signed char person, signed char dealer) {
    const PLAYERDATA& seat = player[person];
    bool dealerside = person == dealer || person == findpartner(dealer);
    int result = classicjudgeturnedup(seat.card, seat.totalcards, cardturnedup, dealerside,
                                      score[person % 2].points, maxpoints);
    return canadianloner == 1 && person == findpartner(dealer) ? canadianorder(result) : result;
}

// Under /notrump no trump comes after the suits and before a stuck dealer's
// last resort.
int classicbidother(signed char person, bool stuck, signed char* suit) {
    const PLAYERDATA& seat = player[person];
    signed char turnedsuit = card[cardturnedup].suit;
    int points = score[person % 2].points;
    if (notrumpbid == 1) {
        int result = classicjudgeother(seat.card, seat.totalcards, turnedsuit, false, points,
                                       maxpoints, suit);
        if (result == pass) {
            result = classicjudgenotrump(seat.card, seat.totalcards, points, maxpoints);
            *suit = result == pass ? *suit : notrump;
        }
        if (result != pass || !stuck) {
            return result;
        }
    }
    return classicjudgeother(seat.card, seat.totalcards, turnedsuit, stuck, points, maxpoints,
                             suit);
}

// The lowest-valued card sorts last.
signed char classiclayaway(signed char person) {
    const PLAYERDATA& seat = player[person];
    signed char cardarray[6];
    std::copy(seat.card, seat.card + seat.totalcards, cardarray);
    sortcardsdecending(cardarray, seat.totalcards);
    return cardarray[seat.totalcards - 1];
}

// The partner's hand is left sorted, best first; the partner is out of the
// hand from now on.
signed char classicpartnercard(signed char partner) {
    sortcardsdecending(player[partner].card, player[partner].totalcards);
    return player[partner].card[0];
}
