#include "seatdriver.h"

#include <cstring>
#include <vector>

#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/euabout.h"
#include "devices/eukeybd.h"
#include "expert/exbid.h"
#include "expert/exclassic.h"
#include "expert/expert.h"
#include "expert/explay.h"
#include "logic/eulogic.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "screen/eudialog.h"
#include "support/question.h"

namespace {

unsigned matchseed = 1;

// Whether the text, which may be null, reads as the other.
bool same(const char* a, const char* b) {
    return a != nullptr && std::strcmp(a, b) == 0;
}

std::vector<signed char> humanhand() {
    return std::vector<signed char>(player[human].card,
                                    player[human].card + player[human].totalcards);
}

// Whether the human's seat plays the classic way.
bool classic() {
    return seatstyle[human] == classicstyle;
}

} // namespace

void setmatchseed(unsigned seed) {
    matchseed = seed;
}

void SeatDriver::onwait() {
    if (score[0].points != lastpoints[0] || score[1].points != lastpoints[1]) {
        lastpoints[0] = score[0].points;
        lastpoints[1] = score[1].points;
        ++hands;
        random_seed(matchseed * 7919u + static_cast<unsigned>(hands) * 104729u);
    }
    if (keyboard_pending() != 0 || keybufferindex != 0) {
        return;
    }
    if (functionactive == 1 && !aboutclosed) {
        aboutclosed = true;
        keyboard_type('\r');
        return;
    }
    if (!named && dialog.dialogactive == 0 && nameentryshown()) {
        named = true;
        keyboard_type('\r');
        return;
    }
    if (dialog.dialogactive == 1 && dialog.selectionmade == 0) {
        answer();
    }
}

// Picks the button for the question on screen and selects it.
void SeatDriver::answer() {
    takebutton(buttonfor(openquestion()));
}

int SeatDriver::buttonfor(QUESTION question) {
    const char* two = dialog.text_line_two;
    switch (question) {
    case QUESTION::playagain:
        return 1;
    case QUESTION::orderup:
        return bidturnedup();
    case QUESTION::maketrump:
        return bidother();
    case QUESTION::choosesuit:
        return suitbutton();
    case QUESTION::cardchoice:
        if (same(two, "  Please Select A Card  ")) {
            return cardbutton();
        }
        return same(two, " Please Select One Card ") ? bestcardbutton() : discardbutton();
    default:
        return 0;
    }
}

// The seat's answer to the turned-up card: 0 pass, 1 order up, 2 alone.
int SeatDriver::bidturnedup() const {
    if (classic()) {
        return classicturnedup(humanhand(), cardturnedup, human, viewofseat(human).dealer,
                               score[1].points, maxpoints);
    }
    return expertturnedup(viewofseat(human)).answer();
}

// The seat's second-round answer; the suit is kept for the suit question.
int SeatDriver::bidother() {
    int suit = -1;
    int result;
    if (classic()) {
        result =
            classicothertrump(humanhand(), cardturnedup / 6, score[1].points, maxpoints, &suit);
    } else {
        BIDCHOICE choice = expertothertrump(viewofseat(human));
        result = choice.answer();
        suit = choice.suit();
    }
    chosensuit = static_cast<signed char>(suit);
    return result;
}

// The suits are offered in order, the turned-down one left out.
int SeatDriver::suitbutton() const {
    int button = 0;
    for (int suit = 0; suit < chosensuit; ++suit) {
        button += suit != cardturnedup / 6 ? 1 : 0;
    }
    return button;
}

// The button of the card to lead or follow with.
int SeatDriver::cardbutton() const {
    if (classic()) {
        return slotinhand(human,
                          gamedata.cardpile.index == 0 ? classiclead(human) : classicfollow(human));
    }
    return slotinhand(human, expertcard(viewofseat(human)).card());
}

// The button of the card to lay away, the dealer's or a lone player's.
int SeatDriver::discardbutton() const {
    if (classic()) {
        return slotinhand(human, classicdiscard(humanhand(), gamedata.trumpsuit));
    }
    return slotinhand(human, expertdiscard(viewofseat(human)).card());
}

// The button of the card passed to a lone partner.
int SeatDriver::bestcardbutton() const {
    if (classic()) {
        return slotinhand(human, classicbestcard(humanhand(), gamedata.trumpsuit));
    }
    return slotinhand(human, expertpartnercard(viewofseat(human)).card());
}
