// One game: hand after hand until a team has maxpoints. A hand is one or
// more deals (all but the last thrown in), then the tricks, then the score.
#include "rules/eugame.h"

#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/euspeed.h"
#include "events/events.h"
#include "logic/eulogic.h"
#include "rules/eugmplay.h"
#include "screen/eumess.h"
#include "screen/euplayer.h"
#include "seat/seating.h"
#include "table/table.h"

namespace {

// Clears every hand and the centre, and puts the name tags back.
void cleartable() {
    for (signed char n = 0; n <= 4; ++n) {
        removecards(n);
    }
    for (signed char n = 0; n <= 3; ++n) {
        displayplayernames(n);
    }
}

// Deals until some seat makes trump; a thrown-in deal passes the deal on.
void dealandbid(signed char* dealer) {
    do {
        cleartable();
        resetplayerdata();
        forgetbids();
        displaytrumpsuit(-1, "");
        *dealer = nextseat(*dealer);
        identifydealer(*dealer);
        dealcards(*dealer);
        announce({HAPPENING::dealt, *dealer});
        offerfarmershand(*dealer);
        decideonturnedupcard(*dealer);
        if (gamedata.trumpsuit == -1) {
            removecards(4);
            printkitty();
            wait(300);
            decideonothertrumps(*dealer);
        }
        if (gamedata.trumpsuit == -1) {
            announce({HAPPENING::thrownin});
        }
    } while (gamedata.trumpsuit == -1);
}

// At 3 to 1 the makers have their point and cannot take all five, or are
// euchred already; 3 for the defenders euchres them. At 3 or 4 to 0 all
// five are still open, so play goes on.
bool handsettled(int otherteam) {
    signed char a = score[0].tricks;
    signed char b = score[1].tricks;
    return (a == 3 && b == 1) || (a == 1 && b == 3) || score[otherteam].tricks == 3;
}

// The first seat still in the hand, going round from the dealer's left.
signed char firstlead(signed char dealer) {
    signed char lead = nextseat(dealer);
    while (player[lead].isingame == 0) {
        lead = nextseat(lead);
    }
    return lead;
}

// Plays the hand's five tricks, fewer once it is settled and skipping is on.
void playtricks(signed char dealer) {
    sorthumancards(player[human].card, player[human].totalcards);
    signed char lead = firstlead(dealer);
    int otherteam = gamedata.whomadetrump % 2 == 0 ? 1 : 0;
    gamedata.cardsplayed.index = 0;
    for (int trick = 0; trick < 5; ++trick) {
        gamedata.cardpile.index = 0;
        leadoff(lead);
        playofflead(lead);
        lead = whotooktrick();
        announce({HAPPENING::tricktaken, lead});
        wait(500);
        announce({HAPPENING::trickcleared});
        removecards(4);
        if (skipok == 1 && handsettled(otherteam)) {
            return;
        }
    }
}

bool gameover() {
    return score[0].points >= maxpoints || score[1].points >= maxpoints;
}

} // namespace

signed char nextseat(signed char seat) {
    return seat == 3 ? 0 : seat + 1;
}

int findpartner(int playernumber) {
    return playernumber < 2 ? playernumber + 2 : playernumber - 2;
}

// No trump, maker or lone hand, and no cards played, before a deal.
void initializegamedata() {
    gamedata.trumpsuit = -1;
    gamedata.whomadetrump = -1;
    gamedata.whohascardturnedup = -1;
    gamedata.loaner = 0;
    gamedata.cardpile.index = 0;
    gamedata.cardsplayed.index = 0;
}

// Plays hands until a team reaches the game's points.
void letthegamebegin() {
    newgame();
    takeseats();
    displayscore();
    announce({HAPPENING::gamebegins});
    do {
        initializegamedata();
        announce({HAPPENING::handbegins});
        dealandbid(&table.dealer);
        offerdefence();
        if (laydownhand() == 0) {
            playtricks(table.dealer);
        }
        const SCOREINFO before[2] = {score[0], score[1]};
        whogetspoints();
        announce({.what = HAPPENING::handscored, .before = before});
        score[0].tricks = 0;
        score[1].tricks = 0;
        displayscore();
    } while (!gameover());
}
