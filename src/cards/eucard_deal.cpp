#include "cards/eucard.h"
#include "cards/euchre.h"
#include "devices/euspeed.h"
#include "expert/expert.h"
#include "screen/euplayer.h"

namespace {

// Each later card of a hand overlaps the one before: two rows up at the
// sides, four columns right at the top and bottom.
void drawdealtcard(signed char person, int position, signed char cardnum) {
    switch (person) {
    case 0:
        printfacedowncard(1, 15 - 2 * position, 0, cardnum);
        break;
    case 1:
        printfacedowncard(27 + 4 * position, 2, 1, cardnum);
        break;
    case 2:
        printfacedowncard(66, 15 - 2 * position, 0, cardnum);
        break;
    default:
        printcard(27 + 4 * position, 18, cardnum);
        break;
    }
}

void dealpacket(signed char person, int packetsize) {
    PLAYERDATA& seat = player[person];
    for (int n = 0; n < packetsize; n++) {
        signed char cardnum = getcard();
        seat.card[seat.totalcards] = cardnum;
        seat.totalcards++;
        drawdealtcard(person, seat.totalcards - 1, cardnum);
        wait(100);
    }
    // The new cards may have covered the name tag.
    displayplayernames(person);
}

} // namespace

void dealcards(signed char dealer) {
    initializecards();
    expertnewdeal(dealer);
    signed char person = dealer;
    for (int packet = 0; packet < 8; packet++) {
        person = static_cast<signed char>((person + 1) % 4);
        dealpacket(person, packet < 4 ? 3 : 2);
    }
    cardturnedup = getcard();
    printcard(36, 10, cardturnedup);
    wait(500);
    sorthumancards(player[3].card, player[3].totalcards);
}
