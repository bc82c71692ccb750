// --review on a small history: the deal, the player's decisions with their
// worths, the par; the hands stored before decisions were weighed; the
// games and hands that are not there; and the accuracy --games and --stats
// give of the weighed decisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "history/history_fixture.h"
#include "history/historystore.h"
#include "rules/program_fixture.h"

namespace {

// The tests first write games into a history file in the fixture's folder through HistoryStore,
// then run the program's command line on that same file and compare what it prints.
class ReviewOptionsTest : public ProgramTest {
  protected:
    struct OUTPUT {
        RUNRESULT result;
        std::string out;
        std::string err;
    };

    // The arguments come by value because the program's name is put in front of them.
    OUTPUT runquietly(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "euchre");
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // The run has to finish before the captures are collected, since collecting a stream's
        // text also ends its capture.
        RUNRESULT result = run(arguments);
        return {result, ::testing::internal::GetCapturedStdout(),
                ::testing::internal::GetCapturedStderr()};
    }

    std::string historyfile() const { return (folder / "history.sqlite3").string(); }

    // Game 1: hand 1 weighed (a bid that cost 0.6, a card that was best),
    // hand 2 stored as the release before kept hands.
    void storegame() {
        // The store is local, so it is gone before a test runs the program on the file. The ASSERT
        // macros need a function that returns void, as this helper does.
        HistoryStore store;
        ASSERT_TRUE(store.open(historyfile(), HistoryStore::ACCESS::write)) << store.error();
        HISTORYGAME game = samplegame("TESTER");
        HISTORYHAND weighed = samplehand(1, 0, 0);
        weighed.reviewed = true;
        HISTORYDECISION bid;
        bid.kind = DECISIONKIND::firstround;
        // Outcome 0 prints as Pass and the best outcome 1 as Order; the cost is 0.9 - 0.3 = 0.6.
        bid.outcome = 0;
        bid.worth = 0.3;
        bid.bestoutcome = 1;
        bid.bestsuit = 0;
        bid.bestworth = 0.9;
        HISTORYDECISION play;
        play.kind = DECISIONKIND::play;
        // Tricks count from 0 here, so this one is printed as Trick 2.
        play.trick = 1;
        play.card = 16;
        play.worth = 1.04;
        play.bestcard = 16;
        play.bestworth = 1.04;
        weighed.decisions = {bid, play};
        // Both hands are written through the same game record, so they belong to one game.
        ASSERT_TRUE(store.writehand(&game, weighed)) << store.error();
        // Nothing is set on this hand, so it counts as unweighed only as long as samplehand leaves
        // it so.
        ASSERT_TRUE(store.writehand(&game, samplehand(2, 0, 1))) << store.error();
    }

    // Game 2: a decision that beat the expert's best (no cost, near it) and
    // one that cost 0.08.
    void storesecondgame() {
        // To become game 2, and the last game in the statistics, this must be called after
        // storegame.
        HistoryStore store;
        ASSERT_TRUE(store.open(historyfile(), HistoryStore::ACCESS::write)) << store.error();
        HISTORYGAME game = samplegame("TESTER");
        HISTORYHAND hand = samplehand(1, 0, 0);
        hand.reviewed = true;
        HISTORYDECISION better;
        better.card = 16;
        // A worth of 0.52 against a best of 0.40 would be a cost of -0.12; it counts as 0.
        better.worth = 0.52;
        better.bestcard = 17;
        better.bestworth = 0.40;
        // The copy keeps both card numbers and changes only the worths: 0.18 - 0.1 = 0.08.
        HISTORYDECISION worse = better;
        worse.worth = 0.1;
        worse.bestworth = 0.18;
        hand.decisions = {better, worse};
        ASSERT_TRUE(store.writehand(&game, hand)) << store.error();
    }

    // The newline ties the match to the end of a line, so anything printed after the expected text
    // fails it. The spaces at the start of an expected line check its indentation.
    static bool hasline(const std::string& out, const std::string& line) {
        return out.find(line + "\n") != std::string::npos;
    }
};

TEST_F(ReviewOptionsTest, EachHandShowsItsDealDecisionsAndPar) {
    storegame();
    OUTPUT all = runquietly({"--history", historyfile(), "--review", "1"});
    EXPECT_EQ(all.result.status, 0) << all.err;
    EXPECT_EQ(all.err, "");
    EXPECT_TRUE(hasline(all.out, "Hand 1")) << all.out;
    EXPECT_TRUE(hasline(all.out, "  PARTNER deals, the AH turned up")) << all.out;
    EXPECT_TRUE(hasline(all.out, "    TESTER       KC AC 9S 10S JS")) << all.out;
    EXPECT_TRUE(hasline(all.out, "    Bid, round 1    Pass           +0.3  best Order          "
                                 "+0.9  cost 0.6"))
        << all.out;
    // The stored 1.04 is shown with one decimal, and the card given is also the best, so the cost
    // is 0.0.
    EXPECT_TRUE(hasline(all.out, "    Trick 2         KC             +1.0  best KC             "
                                 "+1.0  cost 0.0"))
        << all.out;
    // The sum of 0.6 for the bid and 0.0 for the card.
    EXPECT_TRUE(hasline(all.out, "  Total cost of your decisions: 0.6")) << all.out;
    // Only the label is checked, not the value of the par.
    EXPECT_NE(all.out.find("  Par: "), std::string::npos) << all.out;
    EXPECT_TRUE(hasline(all.out, "Hand 2")) << all.out;
    EXPECT_TRUE(
        hasline(all.out, "  No worths: this hand was stored before decisions were weighed."))
        << all.out;

    OUTPUT second = runquietly({"--history", historyfile(), "--review", "1", "--hand", "2"});
    EXPECT_EQ(second.result.status, 0) << second.err;
    // The newline belongs to the search: it looks for the heading line of hand 1, which --hand 2
    // must leave out.
    EXPECT_EQ(second.out.find("Hand 1\n"), std::string::npos) << second.out;
    // The line ends right after Order, because an unweighed hand has no worths, best answer or
    // cost to print.
    EXPECT_TRUE(hasline(second.out, "    Bid, round 1    Order")) << second.out;
}

TEST_F(ReviewOptionsTest, EachGameListsItsAccuracyAndTheStatisticsSumThemUp) {
    storegame();
    storesecondgame();
    OUTPUT games = runquietly({"--history", historyfile(), "--games"});
    EXPECT_EQ(games.result.status, 0) << games.err;
    // Game 1 has costs of 0.6 and 0.0: one of two near the best is 50%, and the mean is 0.30.
    EXPECT_NE(games.out.find("seed 4242        accuracy 50% 0.30   /nosound"), std::string::npos)
        << games.out;
    // Game 2 has costs of 0.0 and 0.08, a mean of 0.04. The decision that cost 0.08 does not count
    // as near the best, or this would read 100%.
    EXPECT_NE(games.out.find("seed 4242        accuracy 50% 0.04   /nosound"), std::string::npos)
        << games.out;
    OUTPUT stats = runquietly({"--history", historyfile(), "--stats", "TESTER"});
    EXPECT_EQ(stats.result.status, 0) << stats.err;
    // All four decisions together cost 0.6 + 0.0 + 0.0 + 0.08 = 0.68, which is 0.17 each. The
    // unweighed hand of game 1 adds nothing to the count.
    EXPECT_TRUE(hasline(stats.out,
                        "Your decisions: 4 weighed, 2 near the best (50%), cost 0.17 a decision"))
        << stats.out;
    EXPECT_TRUE(hasline(stats.out,
                        "In the last game: 2 weighed, 1 near the best (50%), cost 0.04 a decision"))
        << stats.out;
}

TEST_F(ReviewOptionsTest, MissingGamesAndHandsAreOneLineAndStatusOne) {
    storegame();
    // The file holds only game 1 with hands 1 and 2, so the first case misses the game and the
    // second the hand.
    const std::vector<std::vector<std::string>> missing = {
        {"--review", "9"},
        {"--review", "1", "--hand", "3"},
    };
    // Each case is copied, since the history file's arguments are put in front of it.
    for (std::vector<std::string> arguments : missing) {
        SCOPED_TRACE(arguments.back());
        arguments.insert(arguments.begin(), {"--history", historyfile()});
        OUTPUT output = runquietly(arguments);
        EXPECT_EQ(output.result.status, 1);
        EXPECT_EQ(output.out, "");
        // Finding the prefix at position 0 means that the message starts with it.
        EXPECT_EQ(output.err.rfind("euchre: ", 0), 0u) << output.err;
        // Exactly one newline keeps the message to a single line.
        EXPECT_EQ(std::count(output.err.begin(), output.err.end(), '\n'), 1) << output.err;
    }
    // Words that are wrong on the command line are its faults, status 2;
    // --hand belongs to --review.
    const std::vector<std::vector<std::string>> wrong = {{"--review", "x"},
                                                         {"--review", "1", "--hand", "0"},
                                                         {"--review", "1", "--hand"},
                                                         {"--hand", "1"},
                                                         {"--review"}};
    // No history file is named here: the words alone must bring status 2, apart from the status 1
    // of a game or hand that is not stored.
    for (const std::vector<std::string>& arguments : wrong) {
        SCOPED_TRACE(arguments.back());
        OUTPUT output = runquietly(arguments);
        EXPECT_EQ(output.result.status, 2);
        // The message has to mention an option; its exact wording is left open.
        EXPECT_NE(output.err.find("--"), std::string::npos) << output.err;
        EXPECT_EQ(output.out, "");
    }
}

} // namespace
