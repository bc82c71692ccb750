/*
 * Forwards questions put to the human's chair to a classic or expert seat, and answers the
 * program's own screens with keys and buttons. SeatDriver picks the style once, when built, and
 * gives up the chair when destroyed. Its onwait also watches the score and reseeds the generator
 * from matchseed, so a new match seed takes effect only at the next change of points.
 */
#include "seatdriver.h"

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/euabout.h"
#include "devices/eukeybd.h"
#include "expert/expert.h"
#include "overlay/overlay.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "screen/eudialog.h"
#include "support/question.h"
#include "table/asking.h"

namespace {

unsigned matchseed = 1;

} // namespace

void setmatchseed(unsigned seed) {
    matchseed = seed;
}

bool MatchSeat::answerfirstround(signed char person, signed char dealer) {
    return inner.firstround(person, dealer);
}

signed char MatchSeat::answersecondround(signed char person, bool stuck) {
    return inner.secondround(person, stuck);
}

bool MatchSeat::answergoalone(signed char person) {
    return inner.goalone(person);
}

signed char MatchSeat::answerdiscard(signed char person, LAYAWAY why) {
    return inner.discard(person, why);
}

signed char MatchSeat::answerpartnercard(signed char partner) {
    return inner.partnercard(partner);
}

signed char MatchSeat::answerplay(signed char person) {
    if (player[person].totalcards == 1) {
        return player[person].card[0];
    }
    return inner.play(person);
}

bool MatchSeat::answerdefendalone(signed char person) {
    return inner.defendalone(person);
}

bool MatchSeat::answerfarmer(signed char person) {
    return inner.farmer(person);
}

// Both styles are declared before seat, so the reference it keeps is to a built object.
SeatDriver::SeatDriver()
    : seat(seatstyle[human] == classicstyle ? static_cast<Seat&>(classic)
                                            : static_cast<Seat&>(expert)) {
    sitdown(human, &seat);
}

SeatDriver::~SeatDriver() {
    sitdown(human, nullptr);
}

void SeatDriver::onwait() {
    // Runs before the early returns below, so a waiting key cannot delay the reseed.
    if (score[0].points != lastpoints[0] || score[1].points != lastpoints[1]) {
        lastpoints[0] = score[0].points;
        lastpoints[1] = score[1].points;
        ++hands;
        // Depends only on match seed and hand count: seed 1 after the first scored hand gives 7919
        // + 104729 = 112648.
        random_seed(matchseed * 7919u + static_cast<unsigned>(hands) * 104729u);
    }
    if (keyboard_pending() != 0 || keybufferindex != 0) {
        return;
    }
    // The flag is set before typing, so this key is sent once per driver.
    if (boxshown() && !aboutclosed) {
        aboutclosed = true;
        keyboard_type('\r');
        return;
    }
    if (!named && dialog.dialogactive == 0 && nameentryshown()) {
        named = true;
        keyboard_type('\r');
        return;
    }
    // Only the program's own questions open a dialog: no to another game,
    // and the laid-down hand's one button.
    if (dialog.dialogactive == 1 && dialog.selectionmade == 0) {
        takebutton(asked().asking == ASKING::playagain ? 1 : 0);
    }
}
