// A game cut off and resumed plays on exactly as the uncut game did: the
// same question on the same screen, then the same hands to the end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "history/history_fixture.h"
#include "history/historystate.h"
#include "history/historystore.h"
#include "history/state_player.h"
#include "rules/program_fixture.h"
#include "screen/eudialog.h"
#include "table/asking.h"

namespace {
// Plays seeded games through the real program, cuts them at chosen waits, resumes them from the
// history file and compares the result with a game that was never cut. StatePlayer is called at
// every wait; it answers, keeps the places and screens it met, and stops the game when its cutwhen
// holds. What was stored is read back through HistoryStore or by SQL. The later tests cover the
// games and command lines that --resume must refuse, and files of earlier schemas.
struct CUT {
    const char* name;
    // Where the uncut game is cut: the first wait at which this holds.
    std::function<bool()> at;
};

// The kind of question counts only while a dialog is up, so both must hold.
bool asking(ASKING kind) {
    return dialog.dialogactive == 1 && asked().asking == kind;
}

// The conditions look at the program's own global state and are tried at every wait of the running
// game, so each must be true at some wait of the game this seed deals.
const CUT cuts[] = {
    {"round one", [] { return asking(ASKING::firstround); }},
    {"round two", [] { return asking(ASKING::secondround); }},
    {"the discard", [] { return asking(ASKING::discard) && gamedata.whohascardturnedup == human; }},
    {"the middle of a trick",
     [] {
         // Cards are already on the table when the human is asked, so the resumed game has to put
         // back a trick that is partly played.
         return asking(ASKING::play) && gamedata.cardpile.index > 0 &&
                historystate.game.handcount > 0;
     }},
    {"the last trick of a hand",
     [] {
         // Four of the five tricks are done and more than one card of the fifth is down. No
         // question is required here, so the cut may fall at a wait where nothing is being asked.
         return historystate.inhand && historystate.tricksdone == 4 && gamedata.cardpile.index > 1;
     }},
    {"between hands",
     [] {
         // The third hand has been started but has no move yet, so what has to come back is the
         // finished hands and a fresh one.
         return historystate.inhand && historystate.hand.number == 3 &&
                historystate.hand.moves.empty();
     }},
};

class ResumeTest : public ProgramTest {
  protected:
    std::string historyfile(const char* name) const { return (folder / name).string(); }

    // Plays a game to its end, or to the cut; the player is kept.
    RUNRESULT play(StatePlayer& player, std::vector<std::string> arguments) {
        // Each game starts from a fresh program and the same configuration, so two games with one
        // seed can differ only by the cut. The player is captured by reference and has to outlive
        // the run; the caller reads its places and screens afterwards.
        restart();
        writeconfig(9, "TESTER");
        headless_on_wait([&] { player.onwait(); });
        return run(std::move(arguments));
    }

    // Reads game 1, the first in its file. The checks are EXPECT because ASSERT cannot be used in
    // a function that returns a value; after a failure the caller may get a game with nothing in
    // it.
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
        // Each cut has a file of its own, so the game in it is number 1 and the only one --resume
        // can find.
        const std::string path = historyfile(cut.name);
        StatePlayer before;
        before.cutwhen = cut.at;
        play(before, {"euchre", "--seed", seed, "--history", path});
        ASSERT_TRUE(before.cut) << "the game never came to the cut";
        // The cut must leave the game without an end, or there would be nothing for --resume to
        // pick up.
        EXPECT_TRUE(readback(path).ended.empty());

        StatePlayer after;
        RUNRESULT resumed = play(after, {"euchre", "--resume", "--history", path});
        ASSERT_EQ(resumed.status, 0);
        ASSERT_FALSE(after.places.empty());
        const PLACE first = after.places.front();
        // Checked before the lookup below, where operator[] would quietly add an empty screen for
        // a place the uncut game never came to.
        ASSERT_EQ(uncut.screens.count(first), 1u);
        EXPECT_EQ(differences(after.screens[first], uncut.screens[first]), "")
            << "the screen at the question";
        // The resumed game must meet the last places of the uncut one, in the same order: if it
        // met 30, they are compared with the final 30 of the uncut game. A question asked twice or
        // skipped after the resume shifts the row and fails.
        EXPECT_EQ(std::vector<PLACE>(uncut.places.end() -
                                         static_cast<std::ptrdiff_t>(after.places.size()),
                                     uncut.places.end()),
                  after.places);

        const HISTORYGAME again = readback(path);
        EXPECT_EQ(again.ended.empty(), false);
        EXPECT_EQ(again.score[0], whole.score[0]);
        EXPECT_EQ(again.score[1], whole.score[1]);
        // Must stop the test on a difference, since the loop indexes both lists by the length of
        // the first.
        ASSERT_EQ(again.hands.size(), whole.hands.size());
        for (std::size_t n = 0; n < whole.hands.size(); ++n) {
            // Equal scores could hide a different course, so the deals, moves and answers of every
            // hand are compared too, those before the cut as well as those after it.
            EXPECT_EQ(again.hands[n].deals, whole.hands[n].deals) << "hand " << n + 1;
            EXPECT_EQ(again.hands[n].moves, whole.hands[n].moves) << "hand " << n + 1;
            EXPECT_EQ(again.hands[n].answers, whole.hands[n].answers) << "hand " << n + 1;
        }
    }
}

} // namespace

namespace {

struct REFUSAL {
    std::vector<std::string> arguments; // after the program's name; FILE is replaced
    const char* file;
    int status;
    const char* line; // FILE in it is the file's path
};

// Each pass searches from the front again, so the path itself must not contain FILE or the loop
// would not end.
std::string replaced(std::string text, const std::string& path) {
    for (std::size_t at; (at = text.find("FILE")) != std::string::npos;) {
        text.replace(at, 4, path);
    }
    return text;
}

// What --resume says, and its status, when there is no game to go on with
// or the command line would change the game's rules; a file of the schema
// before is read as it is and left so.
TEST_F(ResumeTest, ItsErrorLinesAndStatuses) {
    StatePlayer finished;
    ASSERT_EQ(
        play(finished, {"euchre", "--seed", seed, "--history", historyfile("finished")}).status, 0);
    StatePlayer cutoff;
    // Cuts at the first wait where the human is asked for a card, which leaves an unfinished game
    // for the rows below.
    cutoff.cutwhen = [] { return asking(ASKING::play); };
    play(cutoff, {"euchre", "--seed", seed, "--history", historyfile("cut")});
    ASSERT_TRUE(cutoff.cut);
    runsql(historyfile("old"), firstschema);
    // Status 1 is for a game or history that cannot be resumed, status 2 for a command line that
    // is wrong in itself. In the old file, game 7 gets its own explanation when asked for by
    // number, while a bare --resume does not count it as a game to go on with.
    const REFUSAL refusals[] = {
        {{"--resume", "--history", "FILE"},
         "none",
         1,
         "euchre: there is no unfinished game to resume in FILE\n"},
        {{"--resume", "--history", "FILE"},
         "finished",
         1,
         "euchre: there is no unfinished game to resume in FILE\n"},
        {{"--resume", "1", "--history", "FILE"},
         "finished",
         1,
         "euchre: game 1 is finished; euchre --replay 1 shows it\n"},
        {{"--resume=9", "--history", "FILE"}, "cut", 1, "euchre: FILE: there is no game 9\n"},
        {{"--resume", "--no-history"},
         "cut",
         1,
         "euchre: --resume needs the history, which --no-history turns off\n"},
        {{"--resume", "7", "--history", "FILE"},
         "old",
         1,
         "euchre: game 7 was kept by an earlier euchre, which did not keep its answers as they"
         " were given, and cannot be resumed\n"},
        {{"--resume", "--history", "FILE"},
         "old",
         1,
         "euchre: there is no unfinished game to resume in FILE\n"},
        {{"--resume", "/STICK", "--history", "FILE"},
         "cut",
         2,
         "euchre: --resume plays the game by the rules it began with; /STICK cannot be given"
         " with it (only /nosound and the speed may change)\n"},
        {{"--resume", "--points", "5", "--history", "FILE"},
         "cut",
         2,
         "euchre: --resume plays the game by the rules it began with; --points cannot be given"
         " with it (only /nosound and the speed may change)\n"},
        {{"--resume=x"},
         "cut",
         2,
         "euchre: --resume needs the number of a game, as --games lists them, or nothing\n"},
    };
    // The rows share their files, so a refusal must leave them as they were: a cut game that was
    // resumed or finished by one row would change the answer of the next.
    for (const REFUSAL& refusal : refusals) {
        const std::string path = historyfile(refusal.file);
        std::vector<std::string> arguments = {"euchre"};
        for (const std::string& word : refusal.arguments) {
            arguments.push_back(replaced(word, path));
        }
        SCOPED_TRACE(arguments[1] + " " + refusal.file);
        restart();
        testing::internal::CaptureStderr();
        RUNRESULT result = run(arguments);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), replaced(refusal.line, path));
        EXPECT_FALSE(result.exited) << "nothing was started";
        EXPECT_EQ(result.status, refusal.status);
    }
    // Two rows have opened this file by now; its version is still 1, so neither upgraded it.
    EXPECT_EQ(onevalue(historyfile("old"), "PRAGMA user_version"), "1");
}

// A history of the release before (schema 2) is read as it is: its
// unfinished game cannot be resumed, and says so. A game played on it
// upgrades it and can be resumed; the old game still cannot.
TEST_F(ResumeTest, AFileOfTheReleaseBefore) {
    const std::string path = historyfile("before");
    // Builds the schema 2 file from the first one by adding the column, the index and the two
    // numbers in its header.
    runsql(path, std::string(firstschema) +
                     "ALTER TABLE games ADD COLUMN program TEXT;"
                     "CREATE INDEX games_by_player ON games(player);"
                     "PRAGMA user_version=2; PRAGMA application_id=" +
                     std::to_string(historyapplicationid) + ";");
    restart();
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"euchre", "--resume", "7", "--history", path}).status, 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("game 7 was kept by an earlier euchre"),
              std::string::npos);
    // A refused resume only reads, so the version stays as it was.
    EXPECT_EQ(onevalue(path, "PRAGMA user_version"), "2");

    StatePlayer cutoff;
    cutoff.cutwhen = [] { return asking(ASKING::play); };
    play(cutoff, {"euchre", "--seed", seed, "--history", path});
    ASSERT_TRUE(cutoff.cut);
    // Playing a new game writes to the file, and that is what brings it to the current schema.
    EXPECT_EQ(onevalue(path, "PRAGMA user_version"), std::to_string(historyschemaversion));
    StatePlayer after;
    // Two games are unfinished now, game 7 and the one just cut; without a number, --resume passes
    // over the old one and plays the new one to its end.
    EXPECT_EQ(play(after, {"euchre", "--resume", "--history", path}).status, 0);
    EXPECT_EQ(onevalue(path, "SELECT count(*) FROM games WHERE ended IS NOT NULL"), "1");
    // The old game is kept through the upgrade and is still without an end.
    EXPECT_EQ(onevalue(path, "SELECT id FROM games WHERE ended IS NULL"), "7");
}

} // namespace
