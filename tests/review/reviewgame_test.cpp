// Whole games: the worths the history keeps for the review are those the
// '?' hint shows at the same questions, and no decision costs less than
// nothing; F4 shows the last hand and the hand in progress.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cards/eutable.h"
#include "expert/exhint.h"
#include "expert/exsettings.h"
#include "history/historystate.h"
#include "history/historystore.h"
#include "overlay/overlay.h"
#include "platform/keyboard.h"
#include "review/reviewnotes.h"
#include "review/reviewtext.h"
#include "rules/program_fixture.h"
#include "screen/eudialog.h"
#include "support/game_player.h"
#include "support/question.h"
#include "support/screen_text.h"
#include "table/asking.h"

namespace {

std::string shown(double points) {
    char text[16];
    formatworth(points, text, sizeof text);
    return text;
}

bool bestgiven(const HISTORYDECISION& d) {
    return d.outcome == d.bestoutcome && d.suit == d.bestsuit && d.card == d.bestcard;
}

bool screenhas(const std::string& text) {
    for (int row = 1; row <= 25; ++row) {
        if (console_text(1, row, 80).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class ReviewGameTest : public ProgramTest {
  protected:
    void TearDown() override {
        expertsettings = EXPERTSETTINGS{};
        reviewkeepworths(false);
        ProgramTest::TearDown();
    }
};

TEST_F(ReviewGameTest, TheReviewKeepsTheWorthsTheHintShowed) {
    // Fewer samples keep the game short; the hint and the review read the same.
    expertsettings = EXPERTSETTINGS{24, 16, 20};
    reviewkeepworths(true);
    const std::string history = (folder / "games.sqlite3").string();
    writeconfig(9, "TESTER");
    GamePlayer gameplayer(11, 1, false);
    // Hand number: the worth of the hint's advice at its first first-round question.
    std::map<int, double> hinted;
    headless_on_wait([&] {
        ASKED question = asked();
        int hand = historystate.hand.number;
        if (question.asking == ASKING::firstround && question.chair == human &&
            historystate.inhand && hinted.count(hand) == 0) {
            DIALOGHINT hint{};
            ASSERT_TRUE(hintturnedup(&hint));
            hinted[hand] = hint.worths[hint.button].points;
        }
        gameplayer.onwait();
    });
    RUNRESULT result = run({"euchre", "--seed", "11", "--history", history});
    ASSERT_EQ(result.status, 0);

    HistoryStore store;
    ASSERT_TRUE(store.open(history, HistoryStore::ACCESS::read)) << store.error();
    HISTORYGAME game;
    ASSERT_TRUE(store.readgame(1, &game)) << store.error();
    ASSERT_FALSE(game.hands.empty());
    int compared = 0;
    int decisions = 0;
    for (const HISTORYHAND& hand : game.hands) {
        SCOPED_TRACE("hand " + std::to_string(hand.number));
        EXPECT_TRUE(hand.reviewed);
        bool first = true;
        for (const HISTORYDECISION& d : hand.decisions) {
            ++decisions;
            EXPECT_GE(costof(d), 0.0);
            if (bestgiven(d)) {
                EXPECT_EQ(costof(d), 0.0);
            }
            if (d.kind == DECISIONKIND::firstround && first && hinted.count(hand.number) == 1) {
                EXPECT_EQ(shown(d.bestworth), shown(hinted[hand.number]));
                ++compared;
            }
            first = first && d.kind != DECISIONKIND::firstround;
        }
    }
    EXPECT_GT(compared, 0);
    EXPECT_GT(decisions, static_cast<int>(game.hands.size()));
}

// F4 at the second hand's first question: the last hand, whole, with its
// cost and par, and the hand in progress; a key closes it and the game goes on.
TEST_F(ReviewGameTest, FFourShowsTheLastHandAndTheOneInProgress) {
    expertsettings = EXPERTSETTINGS{24, 16, 20};
    writeconfig(9, "TESTER");
    GamePlayer gameplayer(11, 1, false);
    bool pressed = false;
    int shown = 0;
    std::vector<std::string> missing;
    headless_on_wait([&] {
        if (overlayopen(OVERLAY::review)) {
            ++shown;
            for (const char* text : {"Hand 1", "Total cost of your decisions:", "Par: ",
                                     "The hand in progress, so far:", "Hand 2"}) {
                if (!screenhas(text)) {
                    missing.push_back(text);
                }
            }
            presskey(' ');
            return;
        }
        ASKED question = asked();
        if (!pressed && question.chair == human && question.asking != ASKING::nothing &&
            historystate.hand.number == 2) {
            pressed = true;
            keyboard_type_extended(0x3E);
            return;
        }
        gameplayer.onwait();
    });
    RUNRESULT result = run({"euchre", "--seed", "11", "--no-history"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(missing.empty()) << (missing.empty() ? "" : missing.front());
    EXPECT_EQ(gameplayer.counts.playagainno, 1) << "the game did not play to its end";
}

} // namespace
