// A game cut off and resumed plays on exactly as the uncut game did: the
// same question on the same screen, then the same hands to the end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "history/historystate.h"
#include "history/historystore.h"
#include "history/state_player.h"
#include "rules/program_fixture.h"
#include "screen/eudialog.h"
#include "table/asking.h"

namespace {
struct CUT {
    const char* name;
    // Where the uncut game is cut: the first wait at which this holds.
    std::function<bool()> at;
};

bool asking(ASKING kind) {
    return dialog.dialogactive == 1 && asked().asking == kind;
}

const CUT cuts[] = {
    {"round one", [] { return asking(ASKING::firstround); }},
    {"round two", [] { return asking(ASKING::secondround); }},
    {"the discard", [] { return asking(ASKING::discard) && gamedata.whohascardturnedup == human; }},
    {"the middle of a trick",
     [] {
         return asking(ASKING::play) && gamedata.cardpile.index > 0 &&
                historystate.game.handcount > 0;
     }},
    {"the last trick of a hand",
     [] {
         return historystate.inhand && historystate.tricksdone == 4 && gamedata.cardpile.index > 1;
     }},
    {"between hands",
     [] {
         return historystate.inhand && historystate.hand.number == 3 &&
                historystate.hand.moves.empty();
     }},
};

class ResumeTest : public ProgramTest {
  protected:
    std::string historyfile(const char* name) const { return (folder / name).string(); }

    // Plays a game to its end, or to the cut; the player is kept.
    RUNRESULT play(StatePlayer& player, std::vector<std::string> arguments) {
        restart();
        writeconfig(9, "TESTER");
        headless_on_wait([&] { player.onwait(); });
        return run(std::move(arguments));
    }

    static HISTORYGAME readback(const std::string& path) {
        HistoryStore store;
        HISTORYGAME game;
        EXPECT_TRUE(store.open(path, HistoryStore::ACCESS::read)) << store.error();
        EXPECT_TRUE(store.readgame(1, &game)) << store.error();
        return game;
    }
};

// A seed whose game comes to every cut.
constexpr char seed[] = "1";

TEST_F(ResumeTest, AGameCutOffAnywhereIsResumedAtItsQuestionAndPlaysOnAsTheUncutGame) {
    StatePlayer uncut;
    ASSERT_EQ(play(uncut, {"euchre", "--seed", seed, "--history", historyfile("uncut")}).status, 0);
    const HISTORYGAME whole = readback(historyfile("uncut"));
    ASSERT_FALSE(whole.ended.empty());

    for (const CUT& cut : cuts) {
        SCOPED_TRACE(cut.name);
        const std::string path = historyfile(cut.name);
        StatePlayer before;
        before.cutwhen = cut.at;
        play(before, {"euchre", "--seed", seed, "--history", path});
        ASSERT_TRUE(before.cut) << "the game never came to the cut";
        EXPECT_TRUE(readback(path).ended.empty());

        StatePlayer after;
        RUNRESULT resumed = play(after, {"euchre", "--resume", "--history", path});
        ASSERT_EQ(resumed.status, 0);
        ASSERT_FALSE(after.places.empty());
        const PLACE first = after.places.front();
        ASSERT_EQ(uncut.screens.count(first), 1u);
        EXPECT_EQ(differences(after.screens[first], uncut.screens[first]), "")
            << "the screen at the question";
        EXPECT_EQ(std::vector<PLACE>(uncut.places.end() -
                                         static_cast<std::ptrdiff_t>(after.places.size()),
                                     uncut.places.end()),
                  after.places);

        const HISTORYGAME again = readback(path);
        EXPECT_EQ(again.ended.empty(), false);
        EXPECT_EQ(again.score[0], whole.score[0]);
        EXPECT_EQ(again.score[1], whole.score[1]);
        ASSERT_EQ(again.hands.size(), whole.hands.size());
        for (std::size_t n = 0; n < whole.hands.size(); ++n) {
            EXPECT_EQ(again.hands[n].deals, whole.hands[n].deals) << "hand " << n + 1;
            EXPECT_EQ(again.hands[n].moves, whole.hands[n].moves) << "hand " << n + 1;
            EXPECT_EQ(again.hands[n].answers, whole.hands[n].answers) << "hand " << n + 1;
        }
    }
}

} // namespace
