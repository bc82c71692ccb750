/*
 * Answers the classic player's bids and card choices from plain card lists. The two bids pass the
 * hand to the classicjudge functions, while the discard and the best card both come from one sort
 * by classicvalue and differ only in the end they take.
 */
#include "expert/exclassic.h"

#include <algorithm>

#include "cards/eucard.h"
#include "cards/euchre.h"
#include "expert/excards.h"
#include "logic/eulogic.h"

namespace {

// The card the stable descending sort leaves at an end: of equal values the
// earlier card in the hand sorts first.
signed char cardatend(const std::vector<signed char>& hand, int trumpsuit, bool highest) {
    std::vector<signed char> sorted = hand;
    std::stable_sort(sorted.begin(), sorted.end(), [trumpsuit](signed char a, signed char b) {
        return classicvalue(a, trumpsuit) > classicvalue(b, trumpsuit);
    });
    // The hand must hold at least one card. Of two equal lowest cards the later in the hand is
    // returned, of two equal highest the earlier.
    return highest ? sorted.front() : sorted.back();
}

} // namespace

int classicvalue(signed char cardnum, int trumpsuit) {
    return valueundertrump(cardnum, static_cast<signed char>(trumpsuit));
}

int classicturnedup(const std::vector<signed char>& hand, signed char upcard, int seat, int dealer,
                    int teampoints, int target) {
    // Partners differ by 2, so with dealer 3 the dealer's side is seats 3 and 1.
    bool dealerside = seat == dealer || seat == (dealer ^ 2);
    return classicjudgeturnedup(hand.data(), static_cast<int>(hand.size()), upcard, dealerside,
                                teampoints, target);
}

int classicothertrump(const std::vector<signed char>& hand, int turnedsuit, int teampoints,
                      int target, int* suit, bool notrumpallowed) {
    signed char named = -1;
    int count = static_cast<int>(hand.size());
    int result = classicjudgeother(hand.data(), count, static_cast<signed char>(turnedsuit), false,
                                   teampoints, target, &named);
    // No trump is judged only after the suits gave a pass, so a suit bid is never replaced by it.
    if (result == 0 && notrumpallowed) {
        result = classicjudgenotrump(hand.data(), count, teampoints, target);
        named = notrump;
    }
    // On a pass the caller's suit is left as it was.
    if (result != 0) {
        *suit = named;
    }
    return result;
}

signed char classicdiscard(const std::vector<signed char>& hand, int trumpsuit) {
    return cardatend(hand, trumpsuit, false);
}

signed char classicbestcard(const std::vector<signed char>& hand, int trumpsuit) {
    return cardatend(hand, trumpsuit, true);
}
