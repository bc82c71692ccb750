/*
 * Combines the dialog record with the game's asked() report into one QUESTION, and passes answers
 * back as keys or straight into the dialog. The dialog flag is tested first, so a question asked
 * with no dialog open counts as none.
 */
#include "support/question.h"

#include "cards/eutable.h"
#include "platform/keyboard.h"
#include "screen/eudialog.h"
#include "screen/euplayer.h"
#include "table/asking.h"

namespace {

// A question dialog while a card is asked for is the refusal of a card
// that does not follow suit.
QUESTION cardquestion() {
    return dialog.boxtype == carddialog ? QUESTION::cardchoice : QUESTION::mustfollow;
}

} // namespace

bool nameentryshown() {
    return nameentryopen();
}

QUESTION openquestion() {
    if (dialog.dialogactive != 1) {
        return QUESTION::none;
    }
    const ASKED now = asked();
    switch (now.asking) {
    case ASKING::playagain:
        return QUESTION::playagain;
    case ASKING::laydown:
        return QUESTION::laydown;
    case ASKING::firstround:
        return QUESTION::orderup;
    case ASKING::secondround:
        return now.stuck ? QUESTION::stuckdealer : QUESTION::maketrump;
    case ASKING::whichsuit:
        return QUESTION::choosesuit;
    case ASKING::discard:
    case ASKING::partnercard:
    case ASKING::play:
        return cardquestion();
    default:
        return QUESTION::unknown;
    }
}

SEENDIALOG seendialog() {
    SEENDIALOG seen{dialog.text_line_one, dialog.text_line_two, {}, {}};
    // For a card dialog both lists stay empty.
    if (dialog.boxtype == questiondialog) {
        for (int n = 0; n < dialog.numbuttons; ++n) {
            seen.buttons.push_back(dialog.buttontext[n]);
            seen.hotkeys.push_back(dialog.hotkey[n]);
        }
    }
    return seen;
}

void presskey(int code) {
    // The scan code sits in the high byte: 0x4B00 is typed as extended key 0x4B, while 0x0D goes
    // in as a plain character.
    if (code >= 256) {
        keyboard_type_extended(static_cast<unsigned char>(code >> 8));
    } else {
        keyboard_type(static_cast<unsigned char>(code));
    }
}

void takebutton(int button) {
    // The choice is stored before the flag that marks it as made, and no key enters the keyboard's
    // queue.
    dialog.currentbutton = static_cast<signed char>(button);
    dialog.selectionmade = 1;
}
