/*
 * Turns the game's global state into a view for one seat and hands it to the expert, whose choice
 * gives the answer or card returned to the game. Every decision builds a new view, so it follows
 * the table as it stands at the call. The dealer and the cards laid away are kept here between
 * calls, so expertnewdeal has to run at the start of a deal and expertnotediscard at each discard,
 * before a view is needed.
 */
#include "expert/expert.h"

#include <algorithm>

#include "cards/euchre.h"
#include "expert/exbid.h"
#include "expert/exhouserules.h"
#include "expert/explay.h"

signed char seatstyle[4] = {classicstyle, classicstyle, classicstyle, classicstyle};

namespace {

signed char currentdealer = -1;
signed char discards[4][2];
signed char discardcount[4] = {0, 0, 0, 0};

bool wasplayed(signed char cardnum) {
    const CARDHISTORY& history = gamedata.cardsplayed;
    return std::find(history.card, history.card + history.index, cardnum) !=
           history.card + history.index;
}

signed char sittingoutseat() {
    for (signed char seat = 0; seat < 4; ++seat) {
        if (player[seat].isingame == 0) {
            return seat;
        }
    }
    return -1;
}

} // namespace

void expertnewdeal(signed char dealer) {
    currentdealer = dealer;
    // Only the counts are reset. Cards of the last deal stay in the array, but readers stop at the
    // count.
    std::fill(discardcount, discardcount + 4, 0);
}

void expertnotediscard(signed char person, signed char cardnum) {
    // There is room for two cards a seat; a further one is dropped without notice.
    if (discardcount[person] < 2) {
        discards[person][discardcount[person]++] = cardnum;
    }
}

SEATVIEW viewofseat(signed char person) {
    SEATVIEW view;
    view.seat = person;
    view.dealer = currentdealer;
    view.trumpsuit = gamedata.trumpsuit;
    view.maker = gamedata.whomadetrump;
    view.alone = gamedata.loaner;
    view.sittingout = gamedata.loaner == 1 ? sittingoutseat() : -1;
    // Must follow the maker and alone fields, which it reads. Once there is a maker it also
    // replaces the sitting-out seat set just above.
    notelonedefender(view);
    const PLAYERDATA& seat = player[person];
    for (int n = 0; n < seat.totalcards; ++n) {
        // Cards found in the play history are left out, so the view's hand holds only what can
        // still be played.
        if (!wasplayed(seat.card[n])) {
            view.hand[view.handcount++] = seat.card[n];
        }
    }
    view.upcard = cardturnedup;
    view.upcardtaken = gamedata.whohascardturnedup >= 0 ? 1 : 0;
    const CARDHISTORY& history = gamedata.cardsplayed;
    view.playedcount = history.index;
    std::copy(history.card, history.card + history.index, view.played);
    std::copy(history.player, history.player + history.index, view.playedby);
    for (int team = 0; team < 2; ++team) {
        view.tricks[team] = score[team].tricks;
        view.score[team] = score[team].points;
    }
    view.target = maxpoints;
    view.awaycount = discardcount[person];
    std::copy(discards[person], discards[person] + discardcount[person], view.away);
    view.passbest = passbest;
    view.dealerstuck = stickdealer;
    view.canadian = canadianloner;
    view.notrumpallowed = notrumpbid;
    // Only pimcstyle has settings of its own; the other styles share expertsettings.
    view.settings = seatstyle[person] == pimcstyle ? pimcsettings() : expertsettings;
    for (signed char other = 0; other < 4; ++other) {
        view.expertbidder[other] = playsexpert(other);
    }
    if (seatstyle[person] == openstyle) {
        view.open = true;
        for (signed char other = 0; other < 4; ++other) {
            if (other == person || other == view.sittingout) {
                continue;
            }
            for (int n = 0; n < player[other].totalcards; ++n) {
                signed char cardnum = player[other].card[n];
                if (!wasplayed(cardnum)) {
                    view.openhands[other].push_back(cardnum);
                }
            }
        }
    }
    return view;
}

int expertbidturnedup(signed char person) {
    return expertturnedup(viewofseat(person)).answer();
}

int expertbidother(signed char person, signed char* suit) {
    // Suit and answer come from the same choice, and the suit is written even when the answer is a
    // pass.
    BIDCHOICE choice = expertothertrump(viewofseat(person));
    *suit = choice.suit();
    return choice.answer();
}

signed char expertdiscardfor(signed char person) {
    return expertdiscard(viewofseat(person)).card();
}

signed char expertpartnerbest(signed char partner) {
    return expertpartnercard(viewofseat(partner)).card();
}

signed char expertcardfor(signed char person) {
    return expertcard(viewofseat(person)).card();
}
