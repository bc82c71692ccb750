#include "seatdriver.h"

#include <cstring>
#include <vector>

#include "cards/eucard.h"
#include "cards/euchre.h"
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

namespace {

constexpr signed char human = 3;
unsigned matchseed = 1;

// Whether the text, which may be null, reads as the other.
bool same(const char* a, const char* b) {
    return a != nullptr && std::strcmp(a, b) == 0;
}

bool nameentryshown() {
    const char expected[] = " Enter Your First Name ";
    for (int n = 0; expected[n] != '\0'; ++n) {
        if (console_cell(28 + n, 16).character != static_cast<unsigned char>(expected[n])) {
            return false;
        }
    }
    return true;
}

std::vector<signed char> humanhand() {
    return std::vector<signed char>(player[human].card,
                                    player[human].card + player[human].totalcards);
}

// Where the card lies in the human's hand; 0 when it is not there.
int slotof(signed char cardnum) {
    for (int n = 0; n < player[human].totalcards; ++n) {
        if (player[human].card[n] == cardnum) {
            return n;
        }
    }
    return 0;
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
    int button = 0;
    const char* two = dialog.text_line_two;
    if (same(two, " Would You Like To Play Again? ")) {
        button = 1;
    } else if (dialog.boxtype == 0 && dialog.numbuttons == 3 && same(two, "Choose One")) {
        button = same(dialog.buttontext[1], "<M>ake Trump") ? bidother() : bidturnedup();
    } else if (dialog.boxtype == 0 && dialog.numbuttons == 4) {
        button = suitbutton();
    } else if (dialog.boxtype == 1 && same(two, "  Please Select A Card  ")) {
        button = cardbutton();
    } else if (dialog.boxtype == 1 && same(two, " Please Select One Card ")) {
        button = bestcardbutton();
    } else if (dialog.boxtype == 1) {
        button = discardbutton();
    }
    dialog.currentbutton = static_cast<signed char>(button);
    dialog.selectionmade = 1;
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
        return slotof(gamedata.cardpile.index == 0 ? classiclead(human) : classicfollow(human));
    }
    return slotof(expertcard(viewofseat(human)).card());
}

// The button of the card to lay away, the dealer's or a lone player's.
int SeatDriver::discardbutton() const {
    if (classic()) {
        return slotof(classicdiscard(humanhand(), gamedata.trumpsuit));
    }
    return slotof(expertdiscard(viewofseat(human)).card());
}

// The button of the card passed to a lone partner.
int SeatDriver::bestcardbutton() const {
    if (classic()) {
        return slotof(classicbestcard(humanhand(), gamedata.trumpsuit));
    }
    return slotof(expertpartnercard(viewofseat(human)).card());
}
