#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/euspeed.h"
#include "screen/euplayer.h"

namespace {

struct SUITGROUP {
    signed char card[6];
    int count;
};

// Appends one suit's cards, best first, to the arranged hand.
void appendgroup(SUITGROUP& group, signed char* arranged, int& arrangedcount) {
    sortcardsdecending(group.card, group.count);
    for (int n = 0; n < group.count; n++) {
        arranged[arrangedcount++] = group.card[n];
    }
}

// Draws the human's hand in its new order.
void redrawhumanhand(const signed char* cardarray, int numcards) {
    removecards(human);
    for (int p = 0; p < numcards; p++) {
        drawhandcard(human, p, cardarray[p]);
    }
    displayplayernames(human);
    wait(500);
}

} // namespace

// Groups by the current suit field, so that once trump is made the left
// bower sits among the trumps, which lead the hand. With no trump the suits
// keep their order, as before trump is made.
void sorthumancards(signed char* cardarray, signed char numcards) {
    if (sortok == 0 || player[human].isingame == 0) {
        return;
    }
    SUITGROUP groups[4] = {};
    for (int n = 0; n < numcards; n++) {
        SUITGROUP& group = groups[card[cardarray[n]].suit];
        group.card[group.count++] = cardarray[n];
    }
    signed char arranged[6];
    int arrangedcount = 0;
    signed char trumpsuit = gamedata.trumpsuit;
    if (trumpsuit >= 0 && trumpsuit < notrump) {
        appendgroup(groups[trumpsuit], arranged, arrangedcount);
    }
    for (signed char suit = 0; suit < 4; suit++) {
        if (suit != trumpsuit) {
            appendgroup(groups[suit], arranged, arrangedcount);
        }
    }
    for (int n = 0; n < arrangedcount; n++) {
        cardarray[n] = arranged[n];
    }
    redrawhumanhand(cardarray, numcards);
}

// The cards after it close the gap; the hand is drawn again at once, with
// its name tag.
void takefromhumanhand(signed char cardnum) {
    PLAYERDATA& hand = player[human];
    int kept = 0;
    for (int n = 0; n < hand.totalcards; ++n) {
        if (hand.card[n] != cardnum) {
            hand.card[kept++] = hand.card[n];
        }
    }
    hand.totalcards = static_cast<signed char>(kept);
    removecards(human);
    for (int n = 0; n < hand.totalcards; ++n) {
        drawhandcard(human, n, hand.card[n]);
    }
    displayplayernames(human);
}
