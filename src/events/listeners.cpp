/*
 * Connects the game's events to the history, the review, the expert and the table's explanations,
 * and hands the dialogs, the refusal words and the trump panel the functions they call upwards. An
 * event goes to the listeners in the order listentogame adds them; each acts on the kinds it knows
 * and ignores the rest. The order counts most at handscored: the review weighs the hand, the
 * recorder then writes it, the table explains the score, and the coach comes last.
 */
#include "events/listeners.h"

#include "cards/eutable.h"
#include "events/events.h"
#include "expert/expert.h"
#include "explain/euexplain.h"
#include "history/history.h"
#include "review/reviewcoach.h"
#include "review/reviewnotes.h"
#include "screen/eudialog.h"
#include "screen/eumess.h"
#include "table/table.h"

namespace {

void recordinhistory(const EVENT& event) {
    switch (event.what) {
    case HAPPENING::gamebegins:
        historygamebegins();
        break;
    case HAPPENING::handbegins:
        historyhandbegins();
        break;
    case HAPPENING::dealt:
        historydeal(event.seat);
        break;
    case HAPPENING::bid:
        historybid(event.round, event.seat, event.answer, event.suit);
        break;
    case HAPPENING::discard:
        historydiscard(event.seat, event.card);
        break;
    case HAPPENING::give:
        historygive(event.seat, event.card);
        break;
    case HAPPENING::played:
        historyplay(event.seat, event.card);
        break;
    case HAPPENING::tricktaken:
        historytrick(event.seat);
        break;
    case HAPPENING::handscored:
        historyhandends();
        break;
    case HAPPENING::answered:
        historyanswer(event.answer, event.offered);
        break;
    // Only trickcleared and thrownin end up here; the recorder gets no call for either.
    default:
        break;
    }
}

// Given to the dialogs as their way to report a choice. The answer comes back as an ordinary
// event, which of the listeners here only recordinhistory acts on.
void announceanswer(signed char choice, int offered) {
    announce({.what = HAPPENING::answered, .answer = choice, .offered = offered});
}

// Weighed before the recorder writes the hand, so that the worths go with it.
void noteforreview(const EVENT& event) {
    switch (event.what) {
    case HAPPENING::handbegins:
        reviewhandbegins();
        break;
    case HAPPENING::dealt:
        reviewdealt();
        break;
    case HAPPENING::bid:
        reviewbid(event.seat, event.answer, event.suit);
        break;
    // The three kinds share one call, so reviewcard gets the seat and the card but not whether it
    // was laid away, given or played.
    case HAPPENING::discard:
    case HAPPENING::give:
    case HAPPENING::played:
        reviewcard(event.seat, event.card);
        break;
    case HAPPENING::handscored:
        reviewhandends();
        break;
    default:
        break;
    }
}

// A card given to the lone partner is not passed on; only the deal and the discard are.
void tellexpert(const EVENT& event) {
    if (event.what == HAPPENING::dealt) {
        expertnewdeal(event.seat);
    } else if (event.what == HAPPENING::discard) {
        expertnotediscard(event.seat, event.card);
    }
}

// The human sees the own hand change; the table says so of the others.
void explaintotable(const EVENT& event) {
    switch (event.what) {
    case HAPPENING::bid:
        // The bid event carries the bidder's seat alone, so the dealer is read from the table as
        // it stands during the announcement.
        explainbid(event.round, event.seat, table.dealer, event.answer, event.suit);
        break;
    case HAPPENING::discard:
        if (event.seat != human) {
            explainhandchange(event.seat);
        }
        break;
    case HAPPENING::tricktaken:
        explaintrickwinner(event.seat);
        break;
    case HAPPENING::trickcleared:
        explaintrickdone();
        break;
    case HAPPENING::thrownin:
        explainthrowin();
        break;
    case HAPPENING::handscored:
        explainhand(event.before);
        break;
    default:
        break;
    }
}

// After the table has said what the hand scored.
void coachafterscoring(const EVENT& event) {
    if (event.what == HAPPENING::handscored) {
        coachafterhand();
    }
}

} // namespace

void listentogame() {
    givedialogsource({historygivenanswer, historytakeback, announceanswer});
    giverefusalwords(followsuitexplained);
    givetrumppanelwords(aloneexplained);
    // Clearing the list before anything is added keeps a second call from registering the same
    // listeners twice, which would record and explain each event double.
    stoplistening();
    reviewwatch();
    listen(noteforreview);
    listen(recordinhistory);
    listen(tellexpert);
    listen(explaintotable);
    listen(coachafterscoring);
}
