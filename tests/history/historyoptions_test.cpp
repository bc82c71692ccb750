// The history's options on the command line, and the reports that need no
// terminal.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "history/historystore.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "rules/program_fixture.h"

namespace {

class HistoryOptionsTest : public ProgramTest {
  protected:
    struct OUTPUT {
        RUNRESULT result;
        std::string out;
        std::string err;
    };

    // A run that must end before anything is drawn.
    OUTPUT runquietly(std::vector<std::string> arguments) {
        unsigned long generation = console_generation();
        arguments.insert(arguments.begin(), "euchre");
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        RUNRESULT result = run(arguments);
        OUTPUT output{result, ::testing::internal::GetCapturedStdout(),
                      ::testing::internal::GetCapturedStderr()};
        EXPECT_EQ(console_generation(), generation) << "something was drawn";
        EXPECT_FALSE(std::filesystem::exists("EUCHRE.CFG"));
        return output;
    }

    std::string historyfile() const { return (folder / "history.sqlite3").string(); }
};

TEST_F(HistoryOptionsTest, ABadHistoryOptionIsOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--history"},
        {"--history="},
        {"--replay"},
        {"--replay", "x"},
        {"--replay", "0"},
        {"--replay", "-3"},
        {"/nosound", "--replay", "12b"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(arguments.back());
        OUTPUT output = runquietly(arguments);
        EXPECT_FALSE(output.result.exited);
        EXPECT_EQ(output.result.status, 2);
        EXPECT_EQ(output.err.rfind("euchre: --", 0), 0u) << output.err;
        EXPECT_EQ(std::count(output.err.begin(), output.err.end(), '\n'), 1) << output.err;
        EXPECT_FALSE(std::filesystem::exists(folder / "euchre"));
    }
}

TEST_F(HistoryOptionsTest, ReportsNeedNoTerminalAndNameAFileTheyCannotRead) {
    OUTPUT empty = runquietly({"--stats", "ANNA"});
    EXPECT_EQ(empty.result.status, 0);
    EXPECT_NE(empty.out.find("Statistics for ANNA"), std::string::npos) << empty.out;
    EXPECT_EQ(runquietly({"--games"}).out, "No games recorded yet.\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "euchre")) << "a report made the file";

    HistoryStore store;
    ASSERT_TRUE(store.open(historyfile(), HistoryStore::ACCESS::write));
    HISTORYGAME game;
    game.started = "2026-12-22 09:00:00";
    game.seed = 77;
    game.switches = "/noskip";
    game.names[3] = "ANNA";
    HISTORYHAND hand;
    hand.number = 1;
    hand.dealer = 0;
    hand.trump = 2;
    hand.maker = 3;
    hand.tricks[1] = 5;
    hand.points[1] = 2;
    hand.score[1] = 2;
    game.score[1] = 2;
    ASSERT_TRUE(store.writehand(&game, hand));
    store.close();
    OUTPUT listed = runquietly({"--history", historyfile(), "--games"});
    EXPECT_EQ(listed.result.status, 0);
    EXPECT_EQ(listed.out, "1     2026-12-22 09:00  ANNA        2-0 unfinished  seed 77          "
                          "/noskip\n");
    // Names are kept in capitals.
    OUTPUT stats = runquietly({"--history", historyfile(), "--stats", "anna"});
    EXPECT_NE(stats.out.find("Hands played:   1, points per hand 2.00"), std::string::npos)
        << stats.out;

    std::ofstream(historyfile(), std::ios::binary | std::ios::trunc) << "no database";
    for (const char* report : {"--games", "--stats"}) {
        OUTPUT broken = runquietly({"--history", historyfile(), report});
        EXPECT_EQ(broken.result.status, 1) << report;
        EXPECT_NE(broken.err.find(historyfile()), std::string::npos) << broken.err;
    }
}

TEST_F(HistoryOptionsTest, NoHistoryMeansNoFile) {
    headless_on_wait([] { keyboard_type(27); });
    RUNRESULT result = run({"euchre", "--no-history"});
    EXPECT_TRUE(result.exited);
    EXPECT_FALSE(std::filesystem::exists(folder / "euchre"));
    restart();
    headless_on_wait([] { keyboard_type(27); });
    run({"euchre"});
    EXPECT_TRUE(std::filesystem::exists(folder / "euchre" / "history.sqlite3"));
}

} // namespace
