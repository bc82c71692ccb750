#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/euspeed.h"
#include "screen/euplayer.h"

namespace {

// Deals a packet of cards to a seat, one at a time on the table.
void dealpacket(signed char person, int packetsize) {
    PLAYERDATA& seat = player[person];
    for (int n = 0; n < packetsize; n++) {
        signed char cardnum = getcard();
        addcard(person, cardnum);
        drawhandcard(person, seat.totalcards - 1, cardnum);
        wait(100);
    }
    // The new cards may have covered the name tag.
    displayplayernames(person);
}

} // namespace

void addcard(signed char person, signed char cardnum) {
    PLAYERDATA& seat = player[person];
    seat.card[seat.totalcards] = cardnum;
    seat.totalcards = static_cast<signed char>(seat.totalcards + 1);
}

signed char openhands = 0;

// Each later card of a hand overlaps the one before.
void drawhandcard(signed char person, int n, signed char cardnum) {
    TABLESPOT spot = handspot(person, n);
    if (person == human || (openhands == 1 && person == 1)) {
        printcard(spot.x, spot.y, cardnum);
    } else if (openhands == 1) {
        printsidewayscard(spot.x, spot.y, cardnum);
    } else {
        printfacedowncard(spot.x, spot.y, person == 1 ? 1 : 0, cardnum);
    }
}

void printkitty() {
    printfacedowncard(kittyspot.x, kittyspot.y, 1, -1);
}

// Deals packets of three, then of two, round from the dealer's left, and
// turns up a card.
void dealcards(signed char dealer) {
    initializecards();
    signed char person = dealer;
    for (int packet = 0; packet < 8; packet++) {
        person = static_cast<signed char>((person + 1) % 4);
        dealpacket(person, packet < 4 ? 3 : 2);
    }
    cardturnedup = getcard();
    printcard(turnedupspot.x, turnedupspot.y, cardturnedup);
    wait(500);
    sorthumancards(player[human].card, player[human].totalcards);
}
