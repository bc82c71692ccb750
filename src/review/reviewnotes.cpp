/*
 * Records each question put to the human player together with what the player knew at that moment,
 * then fills in the answer when the bid or card is reported. Weighing is put off until the results
 * are wanted, and works from the recorded views rather than the table as it stands later. At the
 * hand's end the notes move to a second list, whose weighing is cached and shared by the history
 * and later callers. A hand must be begun before its deals are counted, and a question must come
 * before its answer.
 */
#include "review/reviewnotes.h"

#include <algorithm>
#include <utility>

#include "cards/eutable.h"
#include "expert/exworth.h"
#include "history/history.h"
#include "platform/headless.h"
#include "table/asking.h"

namespace {

// A bid fills outcome and suit, a card answer fills card alone; the -1 left in card tells the two
// apart when weighing.
struct NOTE {
    WORTHQUESTION question;
    int deal;
    int trick;
    SEATVIEW view;
    bool answered = false;
    int outcome = -1;
    signed char suit = -1;
    signed char card = -1;
};

std::vector<NOTE> notes;
int deals = 0;
// The last hand that ended: its notes, weighed once when first wanted.
std::vector<NOTE> lastnotes;
std::vector<HISTORYDECISION> lastweighed;
bool lastisweighed = false;
// -1: as the run goes, weighed with a terminal and not on the headless
// machine; 0 or 1 when asked.
int keepworths = -1;

bool worthskept() {
    // An explicit choice of 0 or 1 overrides the headless check.
    return keepworths == -1 ? !headless_running() : keepworths == 1;
}

bool noted(ASKING asking, WORTHQUESTION* question) {
    switch (asking) {
    case ASKING::firstround:
        *question = WORTHQUESTION::firstround;
        return true;
    case ASKING::secondround:
        *question = WORTHQUESTION::secondround;
        return true;
    case ASKING::discard:
        *question = WORTHQUESTION::discard;
        return true;
    case ASKING::partnercard:
        *question = WORTHQUESTION::partnercard;
        return true;
    case ASKING::play:
        *question = WORTHQUESTION::play;
        return true;
    default:
        return false;
    }
}

void notequestion(const ASKED& asked) {
    WORTHQUESTION question;
    if (asked.chair != human || !noted(asked.asking, &question)) {
        return;
    }
    SEATVIEW view = humanknowledge();
    // The deal is stored from 0, so during the third deal it is 2; the floor covers a question
    // before any deal is counted. The trick is the sum of both counts: 2 and 1 give 3.
    notes.push_back({question, std::max(deals - 1, 0), view.tricks[0] + view.tricks[1], view});
}

// The question waiting for its answer, if it is a bid or a card as asked.
NOTE* waiting(bool bid) {
    // Only the newest note can take an answer; an older one left unanswered stays so and is
    // skipped when weighing.
    if (notes.empty() || notes.back().answered) {
        return nullptr;
    }
    WORTHQUESTION question = notes.back().question;
    bool isbid = question == WORTHQUESTION::firstround || question == WORTHQUESTION::secondround;
    return isbid == bid ? &notes.back() : nullptr;
}

// The worth of the given answer among the weighed ones.
const ANSWERWORTH* givenamong(const std::vector<ANSWERWORTH>& worths, const NOTE& note) {
    for (const ANSWERWORTH& worth : worths) {
        // A suit means nothing with outcome 0, so it is compared only for the other outcomes.
        bool same = note.card >= 0 ? worth.card == note.card
                                   : worth.outcome == note.outcome &&
                                         (note.outcome == 0 || worth.suit == note.suit);
        if (same) {
            return &worth;
        }
    }
    return nullptr;
}

DECISIONKIND kindof(WORTHQUESTION question) {
    // The cast holds only while both enumerations give their matching entries the same values.
    return static_cast<DECISIONKIND>(static_cast<int>(question));
}

std::vector<HISTORYDECISION> weigh(const std::vector<NOTE>& noted) {
    std::vector<HISTORYDECISION> decisions;
    for (const NOTE& note : noted) {
        if (!note.answered) {
            continue;
        }
        std::vector<ANSWERWORTH> worths = worthofanswers(note.question, note.view);
        const ANSWERWORTH* given = givenamong(worths, note);
        // With fewer than two answers there was no choice to judge, and an answer missing from the
        // list has no worth to compare.
        if (worths.size() < 2 || given == nullptr) {
            continue;
        }
        // Relies on the list coming with the best answer first.
        const ANSWERWORTH& best = worths.front();
        HISTORYDECISION decision;
        decision.kind = kindof(note.question);
        decision.deal = note.deal;
        decision.trick = note.trick;
        decision.outcome = given->outcome;
        decision.suit = given->suit;
        decision.card = given->card;
        decision.worth = given->points;
        decision.bestoutcome = best.outcome;
        decision.bestsuit = best.suit;
        decision.bestcard = best.card;
        decision.bestworth = best.points;
        decisions.push_back(decision);
    }
    return decisions;
}

} // namespace

void reviewwatch() {
    lastnotes.clear();
    lastisweighed = false;
    watchquestions(notequestion);
}

void reviewkeepworths(bool keep) {
    keepworths = keep ? 1 : 0;
}

void reviewhandbegins() {
    notes.clear();
    deals = 0;
}

void reviewdealt() {
    ++deals;
}

void reviewbid(signed char person, int outcome, signed char suit) {
    if (person != human) {
        return;
    }
    if (NOTE* note = waiting(true)) {
        note->answered = true;
        note->outcome = outcome;
        note->suit = outcome == 0 ? -1 : suit;
    }
}

void reviewcard(signed char person, signed char cardnum) {
    if (person != human) {
        return;
    }
    if (NOTE* note = waiting(false)) {
        note->answered = true;
        note->card = cardnum;
    }
}

std::vector<HISTORYDECISION> reviewweigh() {
    // Weighs the hand in progress anew at each call, without touching the cache.
    return weigh(notes);
}

const std::vector<HISTORYDECISION>& reviewlastweighed() {
    // The flag, not an empty result, marks the work as done, since a hand may have no decisions to
    // show. The returned reference sees its contents replaced when a later hand is weighed.
    if (!lastisweighed) {
        lastweighed = weigh(lastnotes);
        lastisweighed = true;
    }
    return lastweighed;
}

void reviewhandends() {
    lastnotes = std::move(notes);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    notes.clear();
    // Must precede the call below, or the previous hand's decisions would be recorded for this
    // one.
    lastisweighed = false;
    if (historykept() && worthskept() && !historyplaysagain()) {
        historydecisions(reviewlastweighed());
    }
}
