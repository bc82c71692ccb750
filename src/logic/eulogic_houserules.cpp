// The classic computer's answers to the questions the house rules add.
#include "cards/eucard.h"
#include "cards/euchre.h"
#include "logic/eulogic.h"

namespace {

constexpr int pass = 0;
constexpr int maketrump = 1;
constexpr int goalone = 2;

} // namespace

int canadianorder(int result) {
    return result == goalone ? goalone : pass;
}

bool classicdefendalone(signed char person) {
    const PLAYERDATA& seat = player[person];
    // evaluatehand reads five values whatever the count, so this must be asked while the seat
    // still holds five or six cards.
    int values[6];
    for (int n = 0; n < seat.totalcards; ++n) {
        values[n] = valueundertrump(seat.card[n], gamedata.trumpsuit);
    }
    return evaluatehand(values, seat.totalcards) == goalone &&
           score[person % 2].points < maxpoints - 2;
}

int farmercards(const signed char* hand, int count, signed char* three) {
    int found = 0;
    for (int rank = 0; rank < 2; ++rank) {
        // A card number is suit times 6 plus rank, so the first pass tries 0, 6, 12 and 18 and the
        // second 1, 7, 13 and 19.
        for (signed char cardnum = static_cast<signed char>(rank); cardnum < 24; cardnum += 6) {
            bool held = false;
            for (int n = 0; n < count; ++n) {
                held = held || hand[n] == cardnum;
            }
            if (held && found < 3) {
                three[found] = cardnum;
            }
            // The count goes on past three, though only three cards are stored; with fewer found,
            // the rest of the array stays unwritten.
            found += held ? 1 : 0;
        }
    }
    return found;
}

int classicjudgenotrump(const signed char* hand, int count, int teampoints, int target) {
    int aces = 0;
    int suitcount[4] = {0, 0, 0, 0};
    for (int n = 0; n < count; ++n) {
        // Card 17 is an ace, as 17 % 6 is 5, and falls in suit 17 / 6 = 2.
        aces += hand[n] % 6 == 5 ? 1 : 0;
        ++suitcount[hand[n] / 6];
    }
    for (int cards : suitcount) {
        if (cards > 2) {
            return pass;
        }
    }
    // With a target of 10, four aces go alone up to 7 points; from 8 on they only make.
    if (aces == 4 && teampoints < target - 2) {
        return goalone;
    }
    return aces >= 3 ? maketrump : pass;
}

// The makers' partner sits out when the maker is alone; under /defend a
// lone defender's partner does too.
int seatsinhand() {
    int seats = 4 - gamedata.loaner;
    if (gamedata.whomadetrump >= 0) {
        // A maker in seat 3 gives 1 - 1 = 0, so seats 0 and 2 are the defenders looked at.
        int defenders = 1 - gamedata.whomadetrump % 2;
        seats -= player[defenders].isalone == 1 || player[defenders + 2].isalone == 1 ? 1 : 0;
    }
    return seats;
}
