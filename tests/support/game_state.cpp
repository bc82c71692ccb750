/*
 * Assigns the start value to each group of game globals in turn: records, option flags, devices,
 * screen and seats. reset_game_state fixes the order, with the seats last, so the chairs are
 * emptied and takeseats is called when the table and seatstyle already hold their start values.
 */
#include "support/game_state.h"

#include <algorithm>
#include <iterator>

#include "cards/euchre.h"
#include "devices/euabout.h"
#include "devices/eukeybd.h"
#include "devices/eumouse.h"
#include "events/listeners.h"
#include "expert/expert.h"
#include "explain/euexplain.h"
#include "help/euhelp.h"
#include "review/reviewcoach.h"
#include "rules/eumain.h"
#include "screen/eudialog.h"
#include "screen/eumess.h"
#include "screen/eumlib.h"
#include "seat/seat.h"
#include "seat/seating.h"
#include "table/table.h"

namespace {

// The game as the program starts it, the expert knowing nothing of a deal.
void resetrecords() {
    table = TABLE{};
    config = CONFIGDATA{};
    expertnewdeal(-1);
}

// Clearing the whole group to zero would not do: sound_ok, sortok, skipok, passbest and mouseok
// start at 1 and maxpoints at 10.
void resetflags() {
    maxpoints = 10;
    sound_ok = 1;
    sortok = 1;
    skipok = 1;
    debug = 0;
    explain = 0;
    passbest = 1;
    stickdealer = 0;
    canadianloner = 0;
    lonedefence = 0;
    farmershand = 0;
    notrumpbid = 0;
    hiddenreplay = 0;
    coach = 0;
    expertplay = 0;
    std::fill(std::begin(seatstyle), std::end(seatstyle), classicstyle);
    mouseok = 1;
    inbios = 0;
    indos = nullptr;
    jumper = 0;
}

// Registering comes after the clearing, so nothing that registerhotkeys and listentogame set up is
// wiped by it. The nulled pointers drop what an earlier run left there.
void resetdevices() {
    std::fill(std::begin(keybuffer), std::end(keybuffer), 0);
    keybufferindex = 0;
    timerservice = nullptr;
    printscreen = nullptr;
    controlc = nullptr;
    controlbreak = nullptr;
    interruptset = 0;
    interruptactive = 0;
    mouseinstalled = 0;
    registerhotkeys();
    listentogame();
}

// Every chair back to the game's own players.
void resetseats() {
    for (signed char chair = 0; chair < 4; ++chair) {
        sitdown(chair, nullptr);
    }
    takeseats();
}

void resetscreen() {
    dialog = DIALOG{};
    std::fill(std::begin(dealername), std::end(dealername), 0);
    f_color = 0;
    b_color = 0;
    bd_color = 0;
}

} // namespace

void reset_game_state() {
    resetrecords();
    resetflags();
    resetdevices();
    resetscreen();
    resetseats();
}
