#include "expert/exclassic.h"

#include <algorithm>
#include <cstdint>

#include "expert/excards.h"
#include "logic/eulogic.h"

namespace {

constexpr int trumpvalues[6] = {6, 7, 12, 8, 9, 10};

// The hand's classic values under the trump suit, highest first.
std::vector<int> sortedvalues(const std::vector<signed char>& hand, int trumpsuit) {
    std::vector<int> values;
    for (signed char c : hand) {
        values.push_back(classicvalue(c, trumpsuit));
    }
    std::sort(values.begin(), values.end(), std::greater<int>());
    return values;
}

// The classic judgement of the five highest values: 0 pass, 1 make, 2 alone.
int judgevalues(std::vector<int> values) {
    std::sort(values.begin(), values.end(), std::greater<int>());
    std::int32_t handvalue = 0;
    for (int n = 0; n < 5; ++n) {
        handvalue = handvalue * 13 + values[static_cast<std::size_t>(n)];
    }
    return judgehandvalue(handvalue);
}

// Makes instead of going alone when the side is two points or fewer from the target.
int limitalone(int result, int teampoints, int target) {
    return result == 2 && teampoints >= target - 2 ? 1 : result;
}

// The card the stable descending sort leaves at an end: of equal values the
// earlier card in the hand sorts first.
signed char cardatend(const std::vector<signed char>& hand, int trumpsuit, bool highest) {
    std::vector<signed char> sorted = hand;
    std::stable_sort(sorted.begin(), sorted.end(), [trumpsuit](signed char a, signed char b) {
        return classicvalue(a, trumpsuit) > classicvalue(b, trumpsuit);
    });
    return highest ? sorted.front() : sorted.back();
}

} // namespace

int classicvalue(signed char cardnum, int trumpsuit) {
    int suit = cardnum / 6;
    int rank = cardnum % 6;
    if (suit == trumpsuit) {
        return trumpvalues[rank];
    }
    if (rank == 2 && suit == (trumpsuit ^ 1)) {
        return 11;
    }
    return rank;
}

int classicturnedup(const std::vector<signed char>& hand, signed char upcard, int seat, int dealer,
                    int teampoints, int target) {
    int trumpsuit = upcard / 6;
    std::vector<int> values = sortedvalues(hand, trumpsuit);
    int upvalue = classicvalue(upcard, trumpsuit);
    if (seat == dealer || seat == (dealer ^ 2)) {
        values.push_back(upvalue);
    } else {
        // Only the cards down to the first one below the turned-up card
        // count; the rest are judged as worthless.
        for (std::size_t n = 0; n + 1 < values.size(); ++n) {
            if (values[n] < upvalue) {
                values[n + 1] = 0;
            }
        }
    }
    return limitalone(judgevalues(values), teampoints, target);
}

int classicothertrump(const std::vector<signed char>& hand, int turnedsuit, int teampoints,
                      int target, int* suit) {
    int best = 0;
    for (int s = 0; s < 4; ++s) {
        if (s == turnedsuit) {
            continue;
        }
        int result = judgevalues(sortedvalues(hand, s));
        if (result > best) {
            best = result;
            *suit = s;
        }
    }
    return limitalone(best, teampoints, target);
}

signed char classicdiscard(const std::vector<signed char>& hand, int trumpsuit) {
    return cardatend(hand, trumpsuit, false);
}

signed char classicbestcard(const std::vector<signed char>& hand, int trumpsuit) {
    return cardatend(hand, trumpsuit, true);
}
