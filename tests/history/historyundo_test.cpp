// 'u' takes back the human's last question of the hand: the game is played
// again up to it, the table as it was, and goes on as it did when the same
// answers are given again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "expert/exsettings.h"
#include "history/history_fixture.h"
#include "history/historyfiles.h"
#include "history/historystate.h"
#include "history/historystore.h"
#include "history/state_player.h"
#include "overlay/overlay.h"
#include "platform/speaker.h"
#include "review/reviewnotes.h"
#include "rules/program_fixture.h"
#include "screen/eudialog.h"
#include "support/question.h"
#include "table/asking.h"

namespace {

class UndoTest : public ProgramTest {
  protected:
    std::string historyfile(const char* name) const { return (folder / name).string(); }

    RUNRESULT play(StatePlayer& player, const char* file) {
        restart();
        writeconfig(9, "TESTER");
        headless_on_wait([&] { player.onwait(); });
        return run({"euchre", "--seed", "1", "--history", historyfile(file)});
    }

    static HISTORYGAME readback(const std::string& path) {
        HistoryStore store;
        HISTORYGAME game;
        EXPECT_TRUE(store.open(path, HistoryStore::ACCESS::read)) << store.error();
        EXPECT_TRUE(store.readgame(1, &game)) << store.error();
        return game;
    }
};

bool cardquestion() {
    return dialog.dialogactive == 1 && asked().asking == ASKING::play;
}

// Pressed at the third card question of hand 2, then again at the second,
// which it brings back: the first comes back, on the screen it had, and
// answered as before the game goes on as the uncut one did.
TEST_F(UndoTest, EachPressGoesOneQuestionBackWithTheTableAsItWasAndPlayGoesOnAsBefore) {
    StatePlayer uncut;
    ASSERT_EQ(play(uncut, "uncut").status, 0);
    const HISTORYGAME whole = readback(historyfile("uncut"));

    StatePlayer undoing;
    int presses = 0;
    int cards = 0;
    undoing.undowhen = [&] {
        if (historystate.hand.number != 2 || !cardquestion() || presses == 2) {
            return false;
        }
        if (presses == 1 || ++cards == 3) {
            presses++;
            return true;
        }
        return false;
    };
    ASSERT_EQ(play(undoing, "undone").status, 0);
    ASSERT_EQ(presses, 2);

    // Uncut: ... first second third ...; undone: ... first second first
    // second third ..., the first asked again on the screen it had.
    ASSERT_EQ(undoing.places.size(), uncut.places.size() + 2);
    std::size_t n = 0;
    while (n < uncut.places.size() && undoing.places[n] == uncut.places[n]) {
        n++;
    }
    ASSERT_GE(n, 2u);
    EXPECT_EQ(undoing.places[n], undoing.places[n - 2]);
    EXPECT_EQ(undoing.places[n + 1], undoing.places[n - 1]);
    EXPECT_EQ(differences(undoing.seen[n], undoing.seen[n - 2]), "");
    EXPECT_EQ(differences(undoing.seen[n + 1], undoing.seen[n - 1]), "");
    std::vector<PLACE> stood = undoing.places;
    stood.erase(stood.begin() + static_cast<std::ptrdiff_t>(n),
                stood.begin() + static_cast<std::ptrdiff_t>(n + 2));
    EXPECT_EQ(stood, uncut.places);

    const HISTORYGAME again = readback(historyfile("undone"));
    EXPECT_EQ(again.undos, 2);
    EXPECT_NE(gameline(again).find(" undo "), std::string::npos) << gameline(again);
    HistoryStore store;
    HISTORYSTATS stats;
    ASSERT_TRUE(store.open(historyfile("undone"), HistoryStore::ACCESS::read));
    ASSERT_TRUE(store.statistics("TESTER", &stats));
    EXPECT_EQ(stats.undogames, 1);
    EXPECT_EQ(statisticslines("TESTER", stats).back(),
              "Of these, with undo: 1 games, won " + std::to_string(stats.undowon) +
                  (stats.undowon == 1 ? " (100%)" : " (0%)"));
    ASSERT_EQ(again.hands.size(), whole.hands.size());
    for (std::size_t hand = 0; hand < whole.hands.size(); ++hand) {
        EXPECT_EQ(again.hands[hand].moves, whole.hands[hand].moves) << "hand " << hand + 1;
        EXPECT_EQ(again.hands[hand].answers, whole.hands[hand].answers) << "hand " << hand + 1;
    }
}

// At the hand's first question 'u' has nothing to take back: a short tone,
// and the question stays as it is.
TEST_F(UndoTest, AtTheFirstQuestionOfTheHandOnlyATone) {
    StatePlayer player;
    bool pressed = false;
    SCREEN pressedon;
    std::size_t tones = 0;
    player.undowhen = [&] {
        if (pressed || historystate.hand.number != 2 || !historystate.hand.answers.empty()) {
            return false;
        }
        pressed = true;
        pressedon = screennow();
        tones = speaker_recording().size();
        return true;
    };
    ASSERT_EQ(play(player, "first").status, 0);
    ASSERT_TRUE(pressed);
    const std::vector<SpeakerStep>& steps = speaker_recording();
    EXPECT_TRUE(std::any_of(steps.begin() + static_cast<std::ptrdiff_t>(tones), steps.end(),
                            [](const SpeakerStep& step) { return step.frequency == 200; }));
    const std::size_t firstofhand2 =
        std::find_if(player.places.begin(), player.places.end(),
                     [](const PLACE& place) { return place.first == 1; }) -
        player.places.begin();
    EXPECT_EQ(differences(player.seen[firstofhand2], pressedon), "");
    EXPECT_EQ(readback(historyfile("first")).undos, 0);
}

// With /coach and the worths kept, an undo plays the hands before again on
// its way back: none of them is coached a second time, and the worths
// stored for every hand are those of the uncut game.
TEST_F(UndoTest, HandsPlayedAgainAreNeitherCoachedNorWeighedAgain) {
    const EXPERTSETTINGS saved = expertsettings;
    expertsettings = EXPERTSETTINGS{24, 16, 20};
    reviewkeepworths(true);
    auto coached = [&](StatePlayer& player, const char* file, std::vector<int>& hands) {
        restart();
        writeconfig(9, "TESTER");
        headless_on_wait([&] {
            if (overlayopen(OVERLAY::review)) {
                hands.push_back(historystate.game.handcount);
                presskey(' ');
                return;
            }
            player.onwait();
        });
        return run({"euchre", "--seed", "1", "--history", historyfile(file), "/coach"});
    };
    StatePlayer uncut;
    std::vector<int> uncutboxes;
    ASSERT_EQ(coached(uncut, "uncut", uncutboxes).status, 0);
    ASSERT_FALSE(uncutboxes.empty()) << "no hand of the game was coached";
    const int undohand = uncutboxes.front() + 1;

    StatePlayer undoing;
    std::vector<int> undoneboxes;
    int cards = 0;
    undoing.undowhen = [&] {
        return historystate.hand.number == undohand && cardquestion() && ++cards == 2;
    };
    ASSERT_EQ(coached(undoing, "undone", undoneboxes).status, 0);
    expertsettings = saved;
    reviewkeepworths(false);
    ASSERT_GE(cards, 2) << "the undo was not pressed";
    EXPECT_EQ(undoneboxes, uncutboxes);
    const HISTORYGAME whole = readback(historyfile("uncut"));
    const HISTORYGAME again = readback(historyfile("undone"));
    ASSERT_EQ(again.hands.size(), whole.hands.size());
    for (std::size_t hand = 0; hand < whole.hands.size(); ++hand) {
        const std::vector<HISTORYDECISION>& want = whole.hands[hand].decisions;
        const std::vector<HISTORYDECISION>& got = again.hands[hand].decisions;
        ASSERT_EQ(got.size(), want.size()) << "hand " << hand + 1;
        for (std::size_t n = 0; n < want.size(); ++n) {
            EXPECT_EQ(got[n].worth, want[n].worth) << "hand " << hand + 1;
            EXPECT_EQ(got[n].bestworth, want[n].bestworth) << "hand " << hand + 1;
        }
    }
}

// The marks of an unfinished game with undo are wider than the score's
// column; the target after them stays a word of its own.
TEST(UndoGameLine, TheMarksNeverRunIntoTheTarget) {
    HISTORYGAME game = samplegame("ZED");
    game.id = 1;
    game.score[0] = 9;
    game.score[1] = 10;
    game.undos = 1;
    const std::string line = gameline(game);
    EXPECT_NE(line.find("10-9 unfinished undo to 10"), std::string::npos) << line;
}

} // namespace
