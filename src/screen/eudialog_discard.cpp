// The human's choice of a card from the hand, with the follow-suit check.
#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/eumusic.h"
#include "screen/eudialog.h"
#include "screen/euplayer.h"

namespace {

REFUSALWORDS refusalwords = nullptr;

// Asks for a card of the human's hand, one choice a card.
void offerhand(const char* text_line_one, const char* text_line_two) {
    setdialog(text_line_one, text_line_two);
    for (int n = 0; n < player[human].totalcards; ++n) {
        setbutton(" ", -1);
    }
    opendialogbox(carddialog);
}

// Whether the human's hand holds a card of the suit.
bool holdssuit(signed char suit) {
    for (int n = 0; n < player[human].totalcards; ++n) {
        if (card[player[human].card[n]].suit == suit) {
            return true;
        }
    }
    return false;
}

// Reneging: playing off the led suit while holding a card of it.
bool reneges(signed char chosen) {
    if (gamedata.cardpile.index == 0) {
        return false;
    }
    signed char ledsuit = card[gamedata.cardpile.card[0]].suit;
    return card[chosen].suit != ledsuit && holdssuit(ledsuit);
}

// Sounds the warning and says why the card may not be played.
void refuserenege() {
    soundeffect(effect_mustfollow);
    const char* explained = refusalwords != nullptr ? refusalwords() : nullptr;
    setdialog(explained != nullptr ? explained : " You must follow suit ", "");
    setbutton("<C>ONTINUE", 'c');
    opendialogbox(questiondialog);
}

} // namespace

void giverefusalwords(REFUSALWORDS words) {
    refusalwords = words;
}

signed char gethumandiscard(const char* text_line_one, const char* text_line_two,
                            signed char renegecheck, HINTFUNCTION hint) {
    for (;;) {
        offerhint(hint);
        offerundo(undostart);
        offerhand(text_line_one, text_line_two);
        signed char discard = player[human].card[dialog.currentbutton];
        if (renegecheck == 1 && reneges(discard)) {
            refuserenege();
            continue;
        }
        return discard;
    }
}
