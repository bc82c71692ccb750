/*
 * Answers from preset fields, each answer first logging what asked() reports, so a question is on
 * record even when nextcard then throws for want of a card. Discards, partner's cards and plays
 * draw on one queue, so a script must list its cards in the order they will be asked across all
 * three kinds.
 */
#include "support/scripted_seat.h"

#include <stdexcept>

void ScriptedSeat::note() {
    ASKED now = asked();
    log.push_back({now.asking, now.chair, now.stuck});
}

signed char ScriptedSeat::nextcard() {
    if (cards.empty()) {
        throw std::logic_error("a card was asked beyond the script");
    }
    signed char cardnum = cards.front();
    cards.pop_front();
    return cardnum;
}

bool ScriptedSeat::answerfirstround(signed char, signed char) {
    note();
    return orders;
}

signed char ScriptedSeat::answersecondround(signed char, bool) {
    note();
    return names;
}

bool ScriptedSeat::answergoalone(signed char) {
    note();
    return alone;
}

signed char ScriptedSeat::answerdiscard(signed char, LAYAWAY) {
    note();
    return nextcard();
}

signed char ScriptedSeat::answerpartnercard(signed char) {
    note();
    return nextcard();
}

signed char ScriptedSeat::answerplay(signed char) {
    note();
    return nextcard();
}

bool ScriptedSeat::answerdefendalone(signed char) {
    note();
    return defends;
}

bool ScriptedSeat::answerfarmer(signed char) {
    note();
    return farms;
}
