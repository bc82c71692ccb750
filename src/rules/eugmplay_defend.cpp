// Defending alone: once trump is made, each defender in turn, the one at the
// makers' left first, may play the hand alone; the partner sits it out and
// passes nothing. A lone defender who euchres the makers scores double.
#include <initializer_list>

#include "cards/eucard.h"
#include "cards/euchre.h"
#include "rules/eugame.h"
#include "rules/eugmplay.h"
#include "screen/eumess.h"
#include "screen/euplayer.h"
#include "seat/seat.h"

namespace {

constexpr int euchre = 2;
constexpr int loneeuchre = 4;

// The defender plays alone and the partner's cards leave the table.
void defendsalone(signed char person) {
    signed char partner = static_cast<signed char>(findpartner(person));
    speak(person, "I'll Defend", "Alone");
    player[person].isalone = 1;
    player[partner].isingame = 0;
    removecards(partner);
    displayplayernames(partner);
}

} // namespace

void offerdefence() {
    if (lonedefence == 0) {
        return;
    }
    signed char first = nextseat(gamedata.whomadetrump);
    for (signed char person : {first, static_cast<signed char>(findpartner(first))}) {
        if (seatin(person).defendalone(person)) {
            defendsalone(person);
            return;
        }
    }
}

int euchrepoints() {
    int defenders = 1 - gamedata.whomadetrump % 2;
    return player[defenders].isalone == 1 || player[defenders + 2].isalone == 1 ? loneeuchre
                                                                                : euchre;
}
