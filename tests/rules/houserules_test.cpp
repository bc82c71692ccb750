#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/eugame.h"
#include "rules/rules_fixture.h"
#include "seat/seat.h"
#include "support/scripted_seat.h"

namespace {

using Cards = std::vector<std::string>;

class RuleSwitchTest : public RulesTest {
  protected:
    void TearDown() override {
        for (signed char chair = 0; chair < 4; ++chair) {
            sitdown(chair, nullptr);
        }
        canadianloner = 0;
        RulesTest::TearDown();
    }

    void scriptseats() {
        for (signed char chair = 0; chair < 4; ++chair) {
            sitdown(chair, &seats[chair]);
        }
    }

    std::vector<ASKEDOF> log;
    ScriptedSeat seats[4] = {ScriptedSeat(log), ScriptedSeat(log), ScriptedSeat(log),
                             ScriptedSeat(log)};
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

} // namespace
