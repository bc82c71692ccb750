#include "support/question.h"

#include <cstring>

#include "cards/eutable.h"
#include "platform/keyboard.h"
#include "screen/eudialog.h"
#include "support/screen_text.h"

namespace {

bool same(const char* a, const char* b) {
    return a != nullptr && std::strcmp(a, b) == 0;
}

bool contains(const char* text, const char* part) {
    return text != nullptr && std::strstr(text, part) != nullptr;
}

// The refusal reads " You must follow suit ", or with /explain names the suit.
bool refusal(const char* line) {
    return same(line, " You must follow suit ") || contains(line, " You must follow suit: ");
}

QUESTION questionbybuttons() {
    const int count = dialog.numbuttons;
    if (count == 3 && contains(dialog.buttontext[1], "t Up")) {
        return QUESTION::orderup;
    }
    if (count == 3 && same(dialog.buttontext[1], "<M>ake Trump")) {
        return QUESTION::maketrump;
    }
    if (count == 2 && same(dialog.buttontext[0], "<M>ake Trump")) {
        return QUESTION::stuckdealer;
    }
    if (count == 4 && same(dialog.buttontext[3], "C<A>NCEL")) {
        return QUESTION::choosesuit;
    }
    return QUESTION::unknown;
}

} // namespace

bool nameentryshown() {
    return console_text(28, 16, 23) == " Enter Your First Name ";
}

QUESTION openquestion() {
    if (dialog.dialogactive != 1) {
        return QUESTION::none;
    }
    if (dialog.boxtype == carddialog) {
        return QUESTION::cardchoice;
    }
    if (same(dialog.text_line_two, " Would You Like To Play Again? ")) {
        return QUESTION::playagain;
    }
    if (refusal(dialog.text_line_one)) {
        return QUESTION::mustfollow;
    }
    if (same(dialog.text_line_two, "Score All Five Tricks")) {
        return QUESTION::laydown;
    }
    return questionbybuttons();
}

SEENDIALOG seendialog() {
    SEENDIALOG seen{dialog.text_line_one, dialog.text_line_two, {}, {}};
    if (dialog.boxtype == questiondialog) {
        for (int n = 0; n < dialog.numbuttons; ++n) {
            seen.buttons.push_back(dialog.buttontext[n]);
            seen.hotkeys.push_back(dialog.hotkey[n]);
        }
    }
    return seen;
}

void presskey(int code) {
    if (code >= 256) {
        keyboard_type_extended(static_cast<unsigned char>(code >> 8));
    } else {
        keyboard_type(static_cast<unsigned char>(code));
    }
}

void takebutton(int button) {
    dialog.currentbutton = static_cast<signed char>(button);
    dialog.selectionmade = 1;
}
