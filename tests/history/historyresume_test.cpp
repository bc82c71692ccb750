// A game cut off and resumed plays on exactly as the uncut game did: the
// same question on the same screen, then the same hands to the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "history/history.h"
#include "history/historystate.h"
#include "history/historystore.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "rules/program_fixture.h"
#include "screen/eudialog.h"
#include "support/game_player.h"
#include "support/question.h"
#include "table/answers.h"
#include "table/asking.h"
#include "table/table.h"

namespace {

using SCREEN = std::vector<unsigned>;
// A question's place in the game: hands over, answers of the hand so far.
using PLACE = std::pair<int, std::size_t>;

SCREEN screennow() {
    SCREEN cells;
    for (int y = 1; y <= screen_rows; ++y) {
        for (int x = 1; x <= screen_columns; ++x) {
            ConsoleCell cell = console_cell(x, y);
            cells.push_back(static_cast<unsigned>(cell.character) << 8 | cell.attribute);
        }
    }
    return cells;
}

// The cells where two screens differ, as "x,y: got 'c' wanted 'c'".
std::string differences(const SCREEN& got, const SCREEN& wanted) {
    std::string found;
    for (std::size_t n = 0; n < got.size() && n < wanted.size(); ++n) {
        if (got[n] != wanted[n]) {
            found += std::to_string(n % screen_columns + 1) + "," +
                     std::to_string(n / screen_columns + 1) + ": got '" +
                     static_cast<char>(got[n] >> 8) + "' " + std::to_string(got[n] & 0xFF) +
                     " wanted '" + static_cast<char>(wanted[n] >> 8) + "' " +
                     std::to_string(wanted[n] & 0xFF) + "\n";
        }
    }
    return found;
}

PLACE placenow() {
    return {historystate.game.handcount, historystate.hand.answers.size()};
}

// Answers every dialog from the game's own state (its generator, the hand
// and the answers of the hand so far), so that a resumed game is answered
// as the uncut one was; the about screen and the name entry are left to the
// game player. The screen at each question is kept by its place.
class StatePlayer {
  public:
    // Asked at every wait; true ends the run there with Esc.
    std::function<bool()> cutwhen = [] { return false; };
    std::map<PLACE, SCREEN> screens;
    std::vector<PLACE> places;
    bool cut = false;

    void onwait() {
        if (cut) {
            return;
        }
        if (cutwhen()) {
            cut = true;
            keyboard_type(27);
            return;
        }
        if (dialog.dialogactive != 1) {
            entry.onwait();
            return;
        }
        if (answered && placenow() == last) {
            return;
        }
        answered = true;
        last = placenow();
        places.push_back(last);
        screens.emplace(last, screennow());
        click(choose());
    }

  private:
    // As a click on the button or the card does.
    static void click(int n) {
        dialog.previousbutton = dialog.currentbutton;
        dialog.currentbutton = static_cast<signed char>(n);
        displaycurrentchoice();
        takebutton(n);
    }

    int choose() const {
        std::uint64_t mix = (random_state() ^ (historystate.hand.answers.size() * 0x9E3779B9u)) *
                            0xBF58476D1CE4E5B9u;
        unsigned pick = static_cast<unsigned>(mix >> 40);
        switch (openquestion()) {
        case QUESTION::playagain:
            return 1;
        case QUESTION::orderup:
            return pick % 4 == 0 ? 1 + static_cast<int>(pick / 4 % 2) : 0;
        case QUESTION::maketrump:
            return pick % 3 == 0 ? 1 : 0;
        case QUESTION::choosesuit:
            return static_cast<int>(pick % 3);
        case QUESTION::cardchoice: {
            std::vector<signed char> legal = legalanswers(tablenow(), asked());
            signed char chosen = legal[pick % legal.size()];
            const PLAYERDATA& hand = player[human];
            return static_cast<int>(std::find(hand.card, hand.card + hand.totalcards, chosen) -
                                    hand.card);
        }
        default:
            return static_cast<int>(pick % static_cast<unsigned>(dialog.numbuttons));
        }
    }

    GamePlayer entry{5, 1, false};
    bool answered = false;
    PLACE last;
};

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
