// /coach: the box names the costliest decision of a hand that cost more than
// the threshold, and none of a hand that did not; in a whole game the box
// shows between hands and a key goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expert/exsettings.h"
#include "overlay/overlay.h"
#include "review/reviewcoach.h"
#include "rules/program_fixture.h"
#include "support/game_player.h"
#include "support/question.h"
#include "support/screen_text.h"

namespace {

HISTORYDECISION bid(double worth, double best) {
    HISTORYDECISION d;
    d.kind = DECISIONKIND::firstround;
    d.outcome = 0;
    d.worth = worth;
    d.bestoutcome = 1;
    d.bestsuit = 2;
    d.bestworth = best;
    return d;
}

HISTORYDECISION card(int trick, int given, double worth, int best, double bestworth) {
    HISTORYDECISION d;
    d.trick = trick;
    d.card = given;
    d.worth = worth;
    d.bestcard = best;
    d.bestworth = bestworth;
    return d;
}

TEST(ReviewCoach, NamesTheCostliestDecisionOfACostlyHand) {
    const std::vector<HISTORYDECISION> costly = {bid(-0.2, 0.0), card(2, 4, 1.3, 10, 1.55),
                                                 card(3, 5, 0.9, 5, 0.9)};
    EXPECT_EQ(coachlines(costly, false),
              (std::vector<std::string>{"Coach: your decisions in that hand cost 0.5 points",
                                        "Trick 3: you chose KH (+1.3)",
                                        "the better answer was KD (+1.6)"}));
    EXPECT_EQ(coachlines({bid(-0.6, 0.0)}, true)[2], "the better answer was Pick (+0.0)");
    // At the threshold, and a decision that beat the expert's best, cost nothing to speak of.
    EXPECT_TRUE(coachlines({bid(-0.3, 0.0)}, false).empty());
    EXPECT_TRUE(coachlines({card(0, 4, 1.0, 10, 0.2), bid(0.1, 0.3)}, false).empty());
    EXPECT_TRUE(coachlines({}, false).empty());
}

bool screenhas(const std::string& text) {
    for (int row = 1; row <= 25; ++row) {
        if (console_text(1, row, 80).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class ReviewCoachGameTest : public ProgramTest {
  protected:
    void TearDown() override {
        expertsettings = EXPERTSETTINGS{};
        ProgramTest::TearDown();
    }
};

TEST_F(ReviewCoachGameTest, TheBoxShowsBetweenHandsAndAKeyGoesOn) {
    expertsettings = EXPERTSETTINGS{24, 16, 20};
    writeconfig(9, "TESTER");
    GamePlayer gameplayer(5, 1, false);
    int boxes = 0;
    bool named = true;
    headless_on_wait([&] {
        if (overlayopen(OVERLAY::review)) {
            ++boxes;
            named = named && screenhas("Coach: your decisions in that hand cost");
            presskey(' ');
            return;
        }
        gameplayer.onwait();
    });
    RUNRESULT result = run({"euchre", "--seed", "5", "--no-history", "/coach"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(gameplayer.counts.playagainno, 1) << "the game did not play to its end";
    EXPECT_GT(boxes, 0);
    EXPECT_TRUE(named);
}

} // namespace
