/*
 * Puts the expert's weighed bids and cards into one common form, so that a caller handles every
 * question alike. humanknowledge supplies the view, and worthofanswers passes it to the expert
 * function for the question, keeping the order of the options it returns.
 */
#include "expert/exworth.h"

#include "cards/eutable.h"
#include "expert/exbid.h"
#include "expert/expert.h"
#include "expert/explay.h"

namespace {

std::vector<ANSWERWORTH> bidworths(const BIDCHOICE& choice) {
    std::vector<ANSWERWORTH> worths;
    for (const BIDWORTH& option : choice.options) {
        worths.push_back({option.answer, option.suit, -1, option.points});
    }
    return worths;
}

std::vector<ANSWERWORTH> cardworths(const CARDCHOICE& choice) {
    std::vector<ANSWERWORTH> worths;
    for (const CARDWORTH& option : choice.options) {
        // The -1s mark the answer as a card rather than a bid.
        worths.push_back({-1, -1, option.card, option.points});
    }
    return worths;
}

} // namespace

SEATVIEW humanknowledge() {
    signed char style = seatstyle[human];
    // The style is switched just while the view is built, then put back, so the human's seat is
    // seen as an expert's without staying one.
    seatstyle[human] = expertstyle;
    SEATVIEW view = viewofseat(human);
    seatstyle[human] = style;
    return view;
}

std::vector<ANSWERWORTH> worthofanswers(WORTHQUESTION question, const SEATVIEW& view) {
    switch (question) {
    case WORTHQUESTION::firstround:
        return bidworths(expertturnedup(view));
    case WORTHQUESTION::secondround:
        return bidworths(expertothertrump(view));
    case WORTHQUESTION::discard:
        return cardworths(expertdiscard(view));
    case WORTHQUESTION::partnercard:
        return cardworths(expertpartnercard(view));
    case WORTHQUESTION::play:
        // Leaves the switch for the return below, which weighs the card to play.
        break;
    }
    return cardworths(expertcard(view));
}
