#include "expert/exbidders.h"

#include <algorithm>
#include <cmath>

#include "cards/eucard.h"
#include "expert/excards.h"

namespace {

// A constant, the trumps, the right bower, the left bower, the ace of
// trumps, the king and queen of trumps, the plain aces, the plain suits
// missing, and the turned-up card's value under trump (0 for the dealer,
// who holds it).
constexpr int features = 9;

struct PLACEMODEL {
    double bid[features];
    double alone[features];
};

// Logistic weights by the bidder's place: the dealer, the first to speak,
// the dealer's partner, the dealer's right. Fitted by tools/fit-bidders to
// the 6534 first-round answers of the expert seats, as they bid before this
// model (modelledbidders off), in 300 game pairs against pimc: the answers
// euchre_calibrate expert pimc --pairs 300 --seed 100000 --bids FILE writes
// with the setting off.
constexpr PLACEMODEL models[4] = {
    {{-5.614, 2.613, 1.695, -0.120, -0.005, 0.112, 0.542, -0.034, 0.000},
     {-0.759, 0.324, 0.042, 0.601, 0.478, 0.282, 1.590, 0.370, 0.000}},
    {{-4.336, 2.545, 0.628, -0.918, -0.845, -0.240, 0.756, 0.050, -3.195},
     {-0.143, 1.418, 0.280, 0.121, -0.186, -0.259, 2.098, 0.062, -0.854}},
    {{-6.061, 3.008, 1.436, -0.435, -0.707, -0.053, 0.679, 0.175, 0.273},
     {-4.432, 1.558, 0.361, 0.643, 0.127, -0.110, 2.148, 0.007, 0.254}},
    {{-5.729, 2.912, 1.423, -0.643, -0.450, 0.019, 1.264, 0.265, -3.369},
     {0.949, 1.157, 0.252, 1.389, -0.596, 0.191, 2.556, -1.270, -0.867}},
};

// The cards the bidder judges: a dealer's take the turned-up card in and
// lay away the lowest plain card, or the lowest trump when all are trumps.
std::vector<signed char> judgedcards(const std::vector<signed char>& hand, signed char upcard,
                                     bool dealer) {
    std::vector<signed char> cards = hand;
    if (!dealer) {
        return cards;
    }
    cards.push_back(upcard);
    auto trumpsuit = static_cast<signed char>(upcard / 6);
    auto lower = [trumpsuit](signed char a, signed char b) {
        return valueundertrump(a, trumpsuit) < valueundertrump(b, trumpsuit);
    };
    auto lowest = cards.end();
    for (auto card = cards.begin(); card != cards.end(); ++card) {
        if (suitunder(*card, trumpsuit) != trumpsuit &&
            (lowest == cards.end() || lower(*card, *lowest))) {
            lowest = card;
        }
    }
    if (lowest == cards.end()) {
        lowest = std::min_element(cards.begin(), cards.end(), lower);
    }
    cards.erase(lowest);
    return cards;
}

void featuresof(const std::vector<signed char>& hand, signed char upcard, bool dealer, double* f) {
    auto trumpsuit = static_cast<signed char>(upcard / 6);
    int counts[features] = {1, 0, 0, 0, 0, 0, 0, 3, 0};
    bool plainsuit[4] = {false, false, false, false};
    for (signed char c : judgedcards(hand, upcard, dealer)) {
        int value = valueundertrump(c, trumpsuit);
        int suit = suitunder(c, trumpsuit);
        if (suit == trumpsuit) {
            counts[1]++;
            counts[2] += value == 12 ? 1 : 0;
            counts[3] += value == 11 ? 1 : 0;
            counts[4] += value == 10 ? 1 : 0;
            counts[5] += value == 8 || value == 9 ? 1 : 0;
        } else {
            counts[6] += value == 5 ? 1 : 0;
            counts[7] -= plainsuit[suit] ? 0 : 1;
            plainsuit[suit] = true;
        }
    }
    for (int k = 0; k + 1 < features; ++k) {
        f[k] = counts[k];
    }
    f[features - 1] = dealer ? 0.0 : valueundertrump(upcard, trumpsuit) / 12.0;
}

double logistic(const double* weights, const double* f) {
    double z = 0;
    for (int k = 0; k < features; ++k) {
        z += weights[k] * f[k];
    }
    return 1.0 / (1.0 + std::exp(-z));
}

BIDCHANCES chancesof(const PLACEMODEL& model, const double* f) {
    return {logistic(model.bid, f), logistic(model.alone, f)};
}

// 0 pass, 1 bid, 2 alone, the two chances drawn against the two numbers.
int answerof(const BIDCHANCES& chances, double biddraw, double alonedraw) {
    if (biddraw >= chances.bid) {
        return 0;
    }
    return alonedraw < chances.alone ? 2 : 1;
}

} // namespace

BIDCHANCES modelledchances(const std::vector<signed char>& hand, signed char upcard, int seat,
                           int dealer) {
    int place = (seat - dealer) & 3;
    double f[features];
    featuresof(hand, upcard, place == 0, f);
    return chancesof(models[place], f);
}

int modelledturnedup(const std::vector<signed char>& hand, signed char upcard, int seat, int dealer,
                     double biddraw, double alonedraw) {
    return answerof(modelledchances(hand, upcard, seat, dealer), biddraw, alonedraw);
}

int modelledsecondround(const std::vector<signed char>& hand, int turnedsuit, double biddraw,
                        double alonedraw, int* suit) {
    BIDCHANCES best{-1, 0};
    for (int trumpsuit = 0; trumpsuit < 4; ++trumpsuit) {
        if (trumpsuit == turnedsuit) {
            continue;
        }
        double f[features];
        // The nine of the suit names it trump; no card is turned up.
        featuresof(hand, static_cast<signed char>(trumpsuit * 6), false, f);
        f[features - 1] = 0;
        BIDCHANCES chances = chancesof(models[1], f);
        if (chances.bid > best.bid) {
            best = chances;
            *suit = trumpsuit;
        }
    }
    return answerof(best, biddraw, alonedraw);
}
