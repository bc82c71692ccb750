// The replay as a viewer, run as the program runs it: the top line's marks,
// the hands face up or as the human saw them, the viewer's keys, and the
// last word's box on the screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cards/eucard.h"
#include "cards/euchre.h"
#include "history/history.h"
#include "history/historyreplay.h"
#include "history/historystate.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "rules/program_fixture.h"
#include "screen/eudialog.h"
#include "screen/screen_fixture.h"
#include "support/game_player.h"

namespace {

class ReplayViewerTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeconfig(9, "TESTER");
        GamePlayer gameplayer(3, 1, false);
        headless_on_wait([&] { gameplayer.onwait(); });
        RUNRESULT played = run({"euchre", "--seed", "3", "--history", historyfile()});
        ASSERT_EQ(played.status, 0);
        restart();
        writeconfig(9, "TESTER");
    }

    void TearDown() override {
        hiddenreplay = 0;
        ProgramTest::TearDown();
    }

    std::string historyfile() const { return (folder / "games.sqlite3").string(); }

    // Replays game 1 with the watcher called at every wait of the program;
    // the last word is taken when it comes.
    RUNRESULT replay(const std::function<void()>& watch, const char* extra = nullptr) {
        headless_on_wait([&] {
            if (dialog.dialogactive == 1 && !historyreplaying()) {
                keyboard_type('c');
                return;
            }
            watch();
        });
        std::vector<std::string> arguments = {"euchre", "--history", historyfile(), "--replay",
                                              "1"};
        if (extra != nullptr) {
            arguments.emplace_back(extra);
        }
        return run(arguments);
    }

    static std::string topline(int x, int width) { return console_text(x, 1, width); }
    static int handnumber() { return historystate.hand.number; }
    static bool paused() { return topline(27, 8) == " PAUSED "; }
    // Bids, discards, cards given and played: the moves one step of Right makes.
    static int plays() {
        int count = 0;
        for (const HISTORYMOVE& move : historystate.hand.moves) {
            count += move.kind != MOVEKIND::trick;
        }
        return count;
    }
};

// At the first bid the deal is complete: the partner's first card, and the
// left seat's first card where the cards over it leave its rank showing.
TEST_F(ReplayViewerTest, TheTopLineSaysReplayAndTheHandsShowFaceUpUnlessHidden) {
    for (const char* hidden : {static_cast<const char*>(nullptr), "/hidden"}) {
        std::vector<std::string> marks;
        bool faceup = false;
        bool facedown = false;
        int lasthand = 0;
        RUNRESULT result = replay(
            [&] {
                if (handnumber() != lasthand && !historystate.hand.moves.empty()) {
                    lasthand = handnumber();
                    marks.push_back(topline(2, 12) + "|" + topline(70, 11));
                    const int partner = card[player[1].card[0]].name;
                    const int left = player[0].card[0] / 6 + 3;
                    faceup = console_cell(28, 3).character == partner &&
                             console_cell(14, 19).character == left;
                    facedown = console_cell(28, 3).character == 0xB1 &&
                               console_cell(14, 19).character == 0xB1;
                }
            },
            hidden);
        EXPECT_EQ(result.status, 0);
        ASSERT_GE(marks.size(), 2u);
        EXPECT_EQ(marks[0], "REPLAY #1   |HAND 1     ");
        EXPECT_EQ(marks[1], "REPLAY #1   |HAND 2     ");
        EXPECT_EQ(faceup, hidden == nullptr);
        EXPECT_EQ(facedown, hidden != nullptr);
        EXPECT_EQ(openhands, 0);
    }
}

// Space pauses and nothing moves; Right makes one play and pauses again;
// PgDn goes to the next hand and PgUp back to the one before, still paused;
// Space goes on to the end.
TEST_F(ReplayViewerTest, TheKeysPauseStepAndMoveBetweenHands) {
    enum { start, pausing, holding, stepping, forward, back, ended } stage = start;
    int held = 0;
    int playsatpause = 0;
    int stepped = -1;
    int forwardhand = 0;
    int backhand = 0;
    std::size_t backmoves = 99;
    RUNRESULT result = replay([&] {
        switch (stage) {
        case start:
            if (handnumber() == 1 && plays() >= 2) {
                keyboard_type(' ');
                stage = pausing;
            }
            break;
        case pausing:
            if (paused()) {
                playsatpause = plays();
                stage = holding;
            }
            break;
        case holding:
            EXPECT_EQ(plays(), playsatpause);
            if (++held == 30) {
                keyboard_type_extended(scan_right);
                stage = stepping;
            }
            break;
        case stepping:
            if (paused() && plays() != playsatpause) {
                stepped = plays() - playsatpause;
                keyboard_type_extended(scan_pgdn);
                stage = forward;
            }
            break;
        case forward:
            if (paused() && handnumber() != 1) {
                forwardhand = handnumber();
                keyboard_type_extended(scan_pgup);
                stage = back;
            }
            break;
        case back:
            if (paused() && handnumber() == 1 && historystate.hand.moves.size() < backmoves) {
                backhand = handnumber();
                backmoves = historystate.hand.moves.size();
                keyboard_type(' ');
                stage = ended;
            }
            break;
        case ended:
            break;
        }
    });
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(stage, ended);
    EXPECT_EQ(held, 30);
    EXPECT_EQ(stepped, 1);
    EXPECT_EQ(forwardhand, 2);
    EXPECT_EQ(backhand, 1);
    EXPECT_EQ(backmoves, 0u);
    EXPECT_EQ(sound_ok, 1);
}

class ReplayHelpTest : public ProgramTest {};

TEST_F(ReplayHelpTest, TheHelpNamesTheReplaysSwitchAndKeys) {
    ::testing::internal::CaptureStdout();
    RUNRESULT result = run({"euchre", "--help"});
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(result.status, 0);
    for (const char* part : {"/hidden", "Space ", "pause", "Right ", "one play", "PgDn, PgUp",
                             "the next hand, the hand before", "leave the replay"}) {
        EXPECT_NE(out.find(part), std::string::npos) << part;
    }
}

class ReplayEndTest : public ScreenTest {};

// The last word's box stays on the screen, however long the message: a long
// one is parted after its colon, and what still does not fit is cut.
TEST_F(ReplayEndTest, TheLastWordsBoxStaysOnTheScreen) {
    const std::string question =
        "the replay differs from the record: a question the record does not answer, in hand 12";
    const struct {
        std::string message;
        const char* one;
        const char* two;
    } cases[] = {
        {"End of the replay", "End of the replay", ""},
        {question, "the replay differs from the record:",
         "a question the record does not answer, in hand 12"},
        {std::string(100, 'x'), "xxxxxxxxxx", ""},
    };
    for (const auto& c : cases) {
        std::string top;
        std::string one;
        std::string two;
        keys({atdialog([&] {
            top = console_text(1, 21, screen_columns);
            one = dialog.text_line_one;
            two = dialog.text_line_two;
            presskey('c');
        })});
        showreplayend(REPLAYRESULT{true, c.message});
        const std::size_t left = top.find('\xDA');
        const std::size_t right = top.find('\xBF');
        ASSERT_NE(left, std::string::npos) << c.message;
        ASSERT_NE(right, std::string::npos) << c.message;
        EXPECT_LT(left, right) << c.message;
        EXPECT_EQ(top.find_first_not_of(' '), left) << c.message;
        EXPECT_NE(one.find(c.one), std::string::npos) << one;
        EXPECT_NE(two.find(c.two), std::string::npos) << two;
        EXPECT_LE(one.size(), static_cast<std::size_t>(screen_columns - 4)) << one;
    }
    historysetproblem("");
}

} // namespace
