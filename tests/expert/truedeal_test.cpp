#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/euchre.h"
#include "expert/expert.h"
#include "expert/exsettings.h"
#include "expert/exview.h"
#include "rules/program_fixture.h"
#include "support/game_player.h"

namespace {

struct TRUEDEALCOUNTS {
    int views = 0;
    int refused = 0;
    // Views of an opponent of a lone player who holds the turned-up card
    // passed by the dealer sitting out.
    int passedupcard = 0;
    std::string first;
};

bool holdsunplayed(signed char seat, signed char cardnum) {
    const CARDHISTORY& history = gamedata.cardsplayed;
    const PLAYERDATA& hand = player[seat];
    return std::find(hand.card, hand.card + hand.totalcards, cardnum) !=
               hand.card + hand.totalcards &&
           std::find(history.card, history.card + history.index, cardnum) ==
               history.card + history.index;
}

// The cards as they truly lie: the unplayed cards of each seat in play, and
// every other unplayed card out of play.
SAMPLEDDEAL truedeal() {
    SAMPLEDDEAL deal;
    const CARDHISTORY& history = gamedata.cardsplayed;
    for (signed char cardnum = 0; cardnum < 24; ++cardnum) {
        if (std::find(history.card, history.card + history.index, cardnum) !=
            history.card + history.index) {
            continue;
        }
        int where = outofplay;
        for (signed char seat = 0; seat < 4; ++seat) {
            if (player[seat].isingame != 0 && holdsunplayed(seat, cardnum)) {
                where = seat;
            }
        }
        deal.cards[where].push_back(cardnum);
    }
    return deal;
}

// Trump is made, the dealer has laid away and a lone player has taken the
// partner's card: the moments the seats choose cards in.
bool inplay() {
    if (gamedata.trumpsuit < 0 || gamedata.whomadetrump < 0) {
        return false;
    }
    for (signed char seat = 0; seat < 4; ++seat) {
        int unplayed = 0;
        for (int n = 0; n < player[seat].totalcards; ++n) {
            unplayed += holdsunplayed(seat, player[seat].card[n]) ? 1 : 0;
        }
        if (player[seat].isingame != 0 && unplayed != cardsheld(viewofseat(seat), seat)) {
            return false;
        }
    }
    return true;
}

// Checks each moment of play once, however many waits it lasts.
void checkviews(TRUEDEALCOUNTS& counts, int& lastmoment) {
    int moment = gamedata.cardsplayed.index * 64 + gamedata.trumpsuit * 8 + gamedata.whomadetrump;
    if (moment == lastmoment || !inplay()) {
        return;
    }
    lastmoment = moment;
    const SAMPLEDDEAL deal = truedeal();
    for (signed char seat = 0; seat < 4; ++seat) {
        if (player[seat].isingame == 0) {
            continue;
        }
        const SEATVIEW view = viewofseat(seat);
        counts.views++;
        if (view.sittingout == view.dealer && view.dealer >= 0 && view.seat != view.maker &&
            holdsunplayed(view.maker, view.upcard)) {
            counts.passedupcard++;
        }
        if (!DealSampler(planofview(view)).candraw(deal)) {
            counts.refused++;
            if (counts.first.empty()) {
                counts.first = "seat " + std::to_string(seat) + ", dealer " +
                               std::to_string(view.dealer) + ", maker " +
                               std::to_string(view.maker) + ", sitting out " +
                               std::to_string(view.sittingout) + ", " +
                               std::to_string(view.playedcount) + " cards played";
            }
        }
    }
}

// The games are played in four parts of 25 seeds each, so that the parts run
// side by side and none comes near the time a test is given.
class TrueDealTest : public ProgramTest, public ::testing::WithParamInterface<unsigned> {};

} // namespace

// Whole games with the expert seats: at every moment of play, the deal as it
// truly lies is one that every seat's sampler can draw, also when the dealer
// sits out behind a lone partner and has passed it the turned-up card.
TEST_P(TrueDealTest, TheRealDealIsAlwaysOneTheSamplerCanDraw) {
    const EXPERTSETTINGS saved = expertsettings;
    expertsettings.playsamples = 4;
    expertsettings.discardsamples = 4;
    expertsettings.bidsamples = 6;
    TRUEDEALCOUNTS counts;
    const unsigned first = GetParam() * 25 + 1;
    for (unsigned seed = first; seed < first + 25; ++seed) {
        restart();
        writeconfig(10, "ALEX");
        GamePlayer gameplayer(seed, 1, false);
        int lastmoment = -1;
        headless_on_wait([&] {
            checkviews(counts, lastmoment);
            gameplayer.onwait();
        });
        std::vector<std::string> arguments = {"euchre", "--seed", std::to_string(seed),
                                              "--no-history", "/expert"};
        if (seed % 2 == 0) {
            arguments.push_back("/stick");
        }
        RUNRESULT result = run(arguments);
        ASSERT_TRUE(result.exited) << "seed " << seed;
    }
    expertsettings = saved;
    EXPECT_GT(counts.views, 2500);
    EXPECT_GT(counts.passedupcard, 0);
    EXPECT_EQ(counts.refused, 0) << "first at " << counts.first;
}

INSTANTIATE_TEST_SUITE_P(Seeds, TrueDealTest, ::testing::Range(0u, 4u));
