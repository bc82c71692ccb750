#include "cards/eucard.h"

#include "cards/euchre.h"
#include "cards/eudata.h"
#include "platform/random.h"

#include <cstdint>

namespace {

constexpr signed char ranknames[6] = {'9', '1', 'J', 'Q', 'K', 'A'};
constexpr signed char blankcard = 24;

// The other suit of the same colour: hearts with diamonds, clubs with spades.
signed char coloursuit(signed char suit) {
    return static_cast<signed char>(suit ^ 1);
}

// Values by rank position (nine, ten, jack, queen, king, ace).
constexpr signed char trumpvalues[6] = {6, 7, 12, 8, 9, 10};

// Position of a rank name in the order nine to ace.
signed char rankposition(signed char name) {
    for (signed char position = 0; position < 6; position++) {
        if (ranknames[position] == name) {
            return position;
        }
    }
    return 0;
}

// One bubble pass; returns whether anything moved. Equal values never swap,
// which keeps both sorts stable.
bool sortpass(signed char* cardarray, int numcards, bool highestfirst) {
    bool exchanged = false;
    for (int i = 0; i < numcards - 1; i++) {
        signed char first = card[cardarray[i]].value;
        signed char second = card[cardarray[i + 1]].value;
        if (highestfirst ? first < second : first > second) {
            swapbytes(&cardarray[i], &cardarray[i + 1]);
            exchanged = true;
        }
    }
    return exchanged;
}

} // namespace

int randomchoice(int k) {
    return static_cast<int>((static_cast<std::int32_t>(random_next()) * k) / 32768);
}

// Builds the deck in suit and rank order, nothing dealt and no trump.
void initializecards() {
    for (signed char suit = 0; suit < 4; suit++) {
        for (signed char position = 0; position < 6; position++) {
            CARDDATA& c = card[suit * 6 + position];
            c.name = ranknames[position];
            c.value = position;
            c.suit = suit;
            c.hasbeendelt = 0;
        }
    }
    card[blankcard].hasbeendelt = 1;
    card[blankcard].suit = -1;
    card[blankcard].name = 0;
}

// Draws an undealt card at random and marks it dealt.
signed char getcard() {
    signed char cardnum;
    do {
        cardnum = static_cast<signed char>(randomchoice(24));
    } while (card[cardnum].hasbeendelt == 1);
    card[cardnum].hasbeendelt = 1;
    return cardnum;
}

// Ranks every card under the trump suit, the bowers on top. With no trump
// every card keeps its rank in its own suit, the jack between ten and queen.
void setcardvalue(signed char trumpsuit) {
    for (int n = 0; n < blankcard; n++) {
        signed char position = rankposition(card[n].name);
        card[n].value = card[n].suit == trumpsuit ? trumpvalues[position] : position;
    }
    if (trumpsuit != notrump) {
        card[getleftbower(trumpsuit)].value = 11;
    }
    card[blankcard].value = -1;
}

signed char valueundertrump(signed char cardnum, signed char trumpsuit) {
    signed char suit = static_cast<signed char>(cardnum / 6);
    signed char position = static_cast<signed char>(cardnum % 6);
    if (suit == trumpsuit) {
        return trumpvalues[position];
    }
    if (ranknames[position] == 'J' && suit == coloursuit(trumpsuit)) {
        return 11;
    }
    return position;
}

// Once the left bower has been moved into the trump suit it is no longer
// found here; the callers never ask again for that suit in the same hand.
signed char getleftbower(signed char trumpsuit) {
    signed char bowersuit = coloursuit(trumpsuit);
    for (signed char n = 0; n < blankcard; n++) {
        if (card[n].suit == bowersuit && card[n].name == 'J') {
            return n;
        }
    }
    return 0;
}

void sortcardsdecending(signed char* cardarray, int numcards) {
    while (sortpass(cardarray, numcards, true)) {
    }
}

void sortcardsacending(signed char* cardarray, int numcards) {
    while (sortpass(cardarray, numcards, false)) {
    }
}

// How many of the cards are trumps once the values are set.
int counttrumpcards(signed char* cardarray, signed char numcards) {
    int trumps = 0;
    for (int i = 0; i < numcards; i++) {
        if (card[cardarray[i]].value >= 6) {
            trumps++;
        }
    }
    return trumps;
}

int slotinhand(signed char person, signed char cardnum) {
    for (int n = 0; n < player[person].totalcards; n++) {
        if (player[person].card[n] == cardnum) {
            return n;
        }
    }
    return 0;
}
