#include "table/answers.h"

namespace {

// The suits other than the turned-down card's, as round two offers them,
// and no trump under /notrump.
std::vector<signed char> othersuits(const TABLE& at) {
    std::vector<signed char> suits;
    for (signed char suit = 0; suit < 4; ++suit) {
        if (suit != at.cardturnedup / 6) {
            suits.push_back(suit);
        }
    }
    if (notrumpbid == 1) {
        suits.push_back(notrump);
    }
    return suits;
}

std::vector<signed char> handof(const TABLE& at, signed char chair) {
    const PLAYERDATA& seat = at.player[chair];
    return std::vector<signed char>(seat.card, seat.card + seat.totalcards);
}

// The cards of the led suit, the left bower among the trumps; any card
// when the hand has none of it.
std::vector<signed char> playable(const TABLE& at, signed char chair) {
    std::vector<signed char> hand = handof(at, chair);
    const CARDPILE& pile = at.gamedata.cardpile;
    if (pile.index == 0) {
        return hand;
    }
    signed char ledsuit = at.card[pile.card[0]].suit;
    std::vector<signed char> following;
    for (signed char cardnum : hand) {
        if (at.card[cardnum].suit == ledsuit) {
            following.push_back(cardnum);
        }
    }
    return following.empty() ? hand : following;
}

} // namespace

std::vector<signed char> legalanswers(const TABLE& at, const ASKED& question) {
    switch (question.asking) {
    case ASKING::firstround:
    case ASKING::goalone:
    case ASKING::defendalone:
    case ASKING::farmer:
        return {0, 1};
    case ASKING::secondround: {
        std::vector<signed char> answers = othersuits(at);
        if (!question.stuck) {
            answers.insert(answers.begin(), -1);
        }
        return answers;
    }
    case ASKING::whichsuit:
        return othersuits(at);
    case ASKING::discard:
    case ASKING::partnercard:
        return handof(at, question.chair);
    case ASKING::play:
        return playable(at, question.chair);
    default:
        return {};
    }
}
