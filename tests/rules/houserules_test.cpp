#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "expert/exhouserules.h"
#include "expert/expert.h"
#include "logic/eulogic.h"
#include "rules/eugame.h"
#include "rules/eugmplay.h"
#include "rules/scripted_seats_fixture.h"
#include "seat/seat.h"
#include "support/scripted_seat.h"

namespace {

using Cards = std::vector<std::string>;

class RuleSwitchTest : public ScriptedSeatsTest {
  protected:
    void TearDown() override {
        canadianloner = 0;
        lonedefence = 0;
        farmershand = 0;
        ScriptedSeatsTest::TearDown();
    }
};

// The dealer's partner orders up and is not asked whether to go alone: the
// sitting-out dealer drops its lowest card unasked, then hands over its best.
TEST_F(RuleSwitchTest, CanadianSendsTheDealersPartnerAloneUnasked) {
    canadianloner = 1;
    scriptseats();
    givehand(0, {"JH", "JD", "AH", "KH", "9C"});
    givehand(1, {"9D", "10D", "QD", "KD", "9S"});
    givehand(2, {"AC", "QC", "KC", "10H", "10S"});
    givehand(3, {"JS", "QS", "KS", "AD", "9H"});
    cardturnedup = cardnamed("QH");
    seats[0].orders = true;
    seats[2].cards = {cardnamed("QH")};
    seats[0].cards = {cardnamed("9C")};

    decideonturnedupcard(2);

    EXPECT_EQ(log, (std::vector<ASKEDOF>{{ASKING::firstround, 3, false},
                                         {ASKING::firstround, 0, false},
                                         {ASKING::partnercard, 2, false},
                                         {ASKING::discard, 0, false}}));
    EXPECT_EQ(gamedata.loaner, 1);
    EXPECT_EQ(player[0].isalone, 1);
    EXPECT_EQ(player[2].isingame, 0);
    EXPECT_EQ(handof(0), (Cards{"JH", "JD", "AH", "KH", "QH"}));
}

struct CANADIANCASE {
    const char* what;
    bool canadian;
    signed char maker;
    signed char loaner;
};

void PrintTo(const CANADIANCASE& c, std::ostream* out) {
    *out << c.what;
}

class CanadianClassicTest : public RuleSwitchTest,
                            public ::testing::WithParamInterface<CANADIANCASE> {};

// Seat 2, the partner of dealer 0, holds a hand worth ordering up with the
// queen of hearts, not worth going alone: under /canadian it passes.
TEST_P(CanadianClassicTest, TheClassicPartnerOrdersUpOnlyWhatItWouldPlayAlone) {
    const CANADIANCASE& c = GetParam();
    canadianloner = c.canadian ? 1 : 0;
    givehand(0, {"9D", "10D", "QD", "KD", "9C"});
    givehand(1, {"JC", "QC", "KC", "AC", "10S"});
    givehand(2, {"JH", "JD", "AS", "10C", "9S"});
    givehand(3, {"JS", "QS", "KS", "AD", "9H"});
    cardturnedup = cardnamed("QH");
    keys({answer({'a'})});
    decideonturnedupcard(0);
    EXPECT_EQ(gamedata.whomadetrump, c.maker);
    EXPECT_EQ(gamedata.loaner, c.loaner);
}

INSTANTIATE_TEST_SUITE_P(Rules, CanadianClassicTest,
                         ::testing::Values(CANADIANCASE{"without the rule it orders up", false, 2,
                                                        0},
                                           CANADIANCASE{"with it it passes", true, -1, 0}));

// Seat 0 made trump: seat 1, at the makers' left, is asked first, then
// seat 3; the first to say yes plays alone and the partner leaves the table.
TEST_F(RuleSwitchTest, DefendAsksEachDefenderFromTheMakersLeftUntilOneGoesAlone) {
    scriptseats();
    maketrump(0);
    gamedata.whomadetrump = 0;
    offerdefence();
    EXPECT_TRUE(log.empty()) << "asked without /defend";

    lonedefence = 1;
    seats[3].defends = true;
    offerdefence();
    EXPECT_EQ(log, (std::vector<ASKEDOF>{{ASKING::defendalone, 1, false},
                                         {ASKING::defendalone, 3, false}}));
    EXPECT_EQ(player[3].isalone, 1);
    EXPECT_EQ(player[1].isingame, 0);
    EXPECT_EQ(player[2].isingame, 1);
    EXPECT_EQ(seatsinhand(), 3);
}

struct DEFENDSCORE {
    const char* what;
    int makertricks;
    bool makeralone;
    bool defenderalone;
    int makerpoints;
    int defenderpoints;
};

void PrintTo(const DEFENDSCORE& c, std::ostream* out) {
    *out << c.what;
}

class DefendScoringTest : public RuleSwitchTest,
                          public ::testing::WithParamInterface<DEFENDSCORE> {};

TEST_P(DefendScoringTest, ALoneDefendersEuchreScoresFour) {
    const DEFENDSCORE& c = GetParam();
    lonedefence = 1;
    maketrump(1);
    gamedata.whomadetrump = 2;
    if (c.makeralone) {
        gamedata.loaner = 1;
        player[2].isalone = 1;
        player[0].isingame = 0;
    }
    if (c.defenderalone) {
        player[1].isalone = 1;
        player[3].isingame = 0;
    }
    EXPECT_EQ(seatsinhand(), 4 - (c.makeralone ? 1 : 0) - (c.defenderalone ? 1 : 0));
    score[0].tricks = static_cast<signed char>(c.makertricks);
    score[1].tricks = static_cast<signed char>(5 - c.makertricks);
    whogetspoints();
    EXPECT_EQ(score[0].points, c.makerpoints);
    EXPECT_EQ(score[1].points, c.defenderpoints);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, DefendScoringTest,
    ::testing::Values(DEFENDSCORE{"a lone defender euchres", 2, false, true, 0, 4},
                      DEFENDSCORE{"a lone defender euchres a lone maker", 0, true, true, 0, 4},
                      DEFENDSCORE{"defenders together euchre", 1, false, false, 0, 2},
                      DEFENDSCORE{"a lone defender beaten", 3, false, true, 1, 0},
                      DEFENDSCORE{"a lone defender marched on", 5, false, true, 2, 0},
                      DEFENDSCORE{"a lone maker marches on a lone defender", 5, true, true, 4, 0}));

// The human is asked in a dialog like the bid's, and may defend alone.
TEST_F(RuleSwitchTest, TheHumanIsAskedWhetherToDefendAlone) {
    lonedefence = 1;
    maketrump(2);
    gamedata.whomadetrump = 2;
    givehand(0, {"9D", "10D", "QD", "KD", "9S"});
    givehand(1, {"AC", "QC", "KC", "10H", "10S"});
    givehand(2, {"JS", "QS", "KS", "AD", "9H"});
    givehand(3, {"JC", "JD", "AH", "KH", "9C"});
    keys({answer({'d'})});
    offerdefence();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].lineone, " HUMAN, RIGHTY Made Trump ");
    EXPECT_EQ(dialogs[0].linetwo, "Will You Defend Alone?");
    EXPECT_EQ(dialogs[0].buttons, (Cards{"<N>o", "<D>efend Alone"}));
    EXPECT_EQ(player[3].isalone, 1);
    EXPECT_EQ(player[1].isingame, 0);
}

// The expert weighs a lone defence at the points it scores: with the five
// best trumps it euchres the makers for 4 alone, for 2 with its partner;
// with nothing, alone it only gives the makers their march.
TEST_F(RuleSwitchTest, TheExpertDefendsAloneWhereTheLoneEuchrePays) {
    lonedefence = 1;
    maketrump(0);
    gamedata.whomadetrump = 0;
    gamedata.whohascardturnedup = -1;
    cardturnedup = cardnamed("9C");
    expertnewdeal(3);
    givehand(0, {"10H", "9H", "AS", "AC", "AD"});
    givehand(1, {"JH", "JD", "AH", "KH", "QH"});
    givehand(2, {"KS", "KC", "KD", "QS", "QC"});
    givehand(3, {"9D", "10D", "QD", "9S", "10S"});
    EXPECT_TRUE(expertdefendsalone(1));
    EXPECT_FALSE(expertdefendsalone(3));
    std::vector<DEFENCEWORTH> options = expertdefence(viewofseat(1));
    ASSERT_EQ(options.size(), 2u);
    EXPECT_TRUE(options[0].alone);
    EXPECT_NEAR(options[0].points, 4.0, 1e-9);
    EXPECT_NEAR(options[1].points, 2.0, 1e-9);
}

// The classic defender plays alone with a hand worth going alone, short of
// the last two points of the game.
TEST_F(RuleSwitchTest, TheClassicDefenderGoesAloneOnlyWithALoneHandShortOfTheGame) {
    maketrump(0);
    gamedata.whomadetrump = 0;
    givehand(1, {"JH", "JD", "AH", "KH", "QH"});
    givehand(3, {"9D", "10D", "QD", "9S", "JS"});
    EXPECT_TRUE(classicdefendalone(1));
    EXPECT_FALSE(classicdefendalone(3));
    score[1].points = static_cast<signed char>(maxpoints - 2);
    EXPECT_FALSE(classicdefendalone(1));
}

struct FARMERCASE {
    const char* what;
    std::vector<const char*> hand;
    bool asked;
    std::vector<std::string> after;
};

void PrintTo(const FARMERCASE& c, std::ostream* out) {
    *out << c.what;
}

class FarmerTest : public RuleSwitchTest, public ::testing::WithParamInterface<FARMERCASE> {};

// Seat 2 (the first seat from dealer 1's left with the switch on) is asked
// only with three nines and tens or more; the nines go before the tens, and
// the kitty (the three cards nobody was dealt) comes in their place.
TEST_P(FarmerTest, AFarmersHandTradesThreeNinesAndTensForTheKitty) {
    const FARMERCASE& c = GetParam();
    farmershand = 1;
    scriptseats();
    for (CARDDATA& each : card) {
        each.hasbeendelt = 1;
    }
    for (const char* kitty : {"AC", "KD", "JS"}) {
        card[cardnamed(kitty)].hasbeendelt = 0;
    }
    PLAYERDATA& seat = player[2];
    seat.totalcards = 0;
    for (const char* code : c.hand) {
        seat.card[seat.totalcards++] = cardnamed(code);
    }
    seats[2].farms = true;
    offerfarmershand(1);
    EXPECT_EQ(log.size(), c.asked ? 1u : 0u);
    Cards held = handof(2);
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, c.after);
}

INSTANTIATE_TEST_SUITE_P(Hands, FarmerTest,
                         ::testing::Values(FARMERCASE{"three",
                                                      {"9H", "10D", "9S", "AH", "QC"},
                                                      true,
                                                      {"AC", "AH", "JS", "KD", "QC"}},
                                           FARMERCASE{"four: the nines go first",
                                                      {"10H", "9D", "10S", "9C", "AH"},
                                                      true,
                                                      {"10S", "AC", "AH", "JS", "KD"}},
                                           FARMERCASE{"two are no farmer's hand",
                                                      {"9H", "10D", "KS", "AH", "QC"},
                                                      false,
                                                      {"10D", "9H", "AH", "KS", "QC"}}));

// Five nines and tens make no trump worth naming: the expert trades three
// of them for the kitty. With both bowers and two more hearts it keeps
// its hand, which would give those two hearts away.
TEST_F(RuleSwitchTest, TheExpertTradesAHopelessHandAndKeepsAGoodOne) {
    farmershand = 1;
    cardturnedup = cardnamed("QC");
    expertnewdeal(0);
    givehand(1, {"9H", "10H", "9S", "10S", "9C"});
    givehand(2, {"JH", "JD", "9H", "10H", "9S"});
    EXPECT_TRUE(expertfarms(1));
    EXPECT_FALSE(expertfarms(2));
}

} // namespace
