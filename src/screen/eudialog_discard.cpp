// The human's choice of a card from the hand, with the follow-suit check.
#include <cstring>

#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/eumusic.h"
#include "explain/euexplain.h"
#include "screen/eudialog.h"
#include "screen/euplayer.h"

namespace {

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
    const char* explained = followsuitexplained();
    setdialog(explained != nullptr ? explained : " You must follow suit ", "");
    setbutton("<C>ONTINUE", 'c');
    opendialogbox(questiondialog);
}

// Takes the card in a slot out of the human's hand, closing the gap.
void takefromhand(int slot) {
    PLAYERDATA& hand = player[human];
    signed char tempcard[6];
    int kept = 0;
    for (int n = 0; n < hand.totalcards; ++n) {
        if (n != slot) {
            tempcard[kept++] = hand.card[n];
        }
    }
    hand.totalcards = static_cast<signed char>(hand.totalcards - 1);
    std::memcpy(hand.card, tempcard, kept);
}

// Draws the human's hand again, with its name tag.
void redrawhand() {
    removecards(human);
    for (int n = 0; n < player[human].totalcards; ++n) {
        drawhandcard(human, n, player[human].card[n]);
    }
    displayplayernames(human);
}

} // namespace

signed char gethumandiscard(const char* text_line_one, const char* text_line_two,
                            signed char renegecheck, HINTFUNCTION hint) {
    for (;;) {
        offerhint(hint);
        offerhand(text_line_one, text_line_two);
        signed char discard = player[human].card[dialog.currentbutton];
        if (renegecheck == 1 && reneges(discard)) {
            refuserenege();
            continue;
        }
        takefromhand(dialog.currentbutton);
        redrawhand();
        return discard;
    }
}
