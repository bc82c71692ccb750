// The history's options on the command line, and the reports that need no
// terminal.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "history/history_fixture.h"
#include "history/historystore.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "rules/program_fixture.h"

namespace {

// Runs the whole program inside the test with options that must report or fail without a screen,
// then checks the status, both output streams and the files left behind. The quiet tests go
// through runquietly, which adds the program's name, captures the output and checks that nothing
// was drawn and no configuration was written. Where a report needs games, the test first writes
// them through HistoryStore and closes it, so that the program opens the file afresh. The last
// test calls run directly, because its games do reach the screen and are left by a key.
class HistoryOptionsTest : public ProgramTest {
  protected:
    struct OUTPUT {
        RUNRESULT result;
        std::string out;
        std::string err;
    };

    // A run that must end before anything is drawn.
    OUTPUT runquietly(std::vector<std::string> arguments) {
        // Taken before the run and compared after it, so drawing by an earlier run in the same
        // test does not count against this one.
        unsigned long generation = console_generation();
        arguments.insert(arguments.begin(), "euchre");
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        RUNRESULT result = run(arguments);
        // Both streams are fetched before the checks below: each fetch ends its capture, which
        // lets the next call start a new one, and a failing check then prints to the real output.
        OUTPUT output{result, ::testing::internal::GetCapturedStdout(),
                      ::testing::internal::GetCapturedStderr()};
        EXPECT_EQ(console_generation(), generation) << "something was drawn";
        EXPECT_FALSE(std::filesystem::exists("EUCHRE.CFG"));
        return output;
    }

    std::string historyfile() const { return (folder / "history.sqlite3").string(); }

    // Reads in binary so that a database compares byte for byte; a file that cannot be opened
    // gives an empty string.
    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(HistoryOptionsTest, ABadHistoryOptionIsOneLineAndStatusTwo) {
    // The value is in turn missing, empty, not a number, zero, negative, and a number with a
    // letter after it. The last case puts a good switch first, so the error has to be found beyond
    // the first argument.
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
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the line begins with the program's name and an option.
        EXPECT_EQ(output.err.rfind("euchre: --", 0), 0u) << output.err;
        EXPECT_EQ(std::count(output.err.begin(), output.err.end(), '\n'), 1) << output.err;
        // The default history goes into this folder, as the last test shows, so its absence means
        // that no history was begun.
        EXPECT_FALSE(std::filesystem::exists(folder / "euchre"));
    }
}

TEST_F(HistoryOptionsTest, ReportsNeedNoTerminalAndNameAFileTheyCannotRead) {
    OUTPUT empty = runquietly({"--stats", "ANNA"});
    EXPECT_EQ(empty.result.status, 0);
    EXPECT_EQ(empty.out, "No games recorded for ANNA.\n");
    EXPECT_EQ(runquietly({"--games"}).out, "No games recorded yet.\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "euchre")) << "a report made the file";

    HistoryStore store;
    ASSERT_TRUE(store.open(historyfile(), HistoryStore::ACCESS::write));
    HISTORYGAME game;
    game.started = "2026-12-22 09:00:00";
    game.seed = 77;
    game.switches = "/noskip";
    // The reports go by this name. Seat 3 belongs to side 1, so a score[1] of 2 against 0 is
    // listed as 2-0 from ANNA's side.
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
    HISTORYGAME short_game = game;
    // A copy keeps the number its first writing gave it; setting id back to 0 makes writehand
    // store a second game instead of adding to the first.
    short_game.id = 0;
    short_game.maxpoints = 5;
    short_game.switches = "/STICK /nopass";
    short_game.ended = "2026-12-22 10:00:00";
    // Side 0 wins, which is not ANNA's, so the game is listed as lost although her side leads 2-0.
    // The first game has no end and is listed as unfinished.
    short_game.winner = 0;
    ASSERT_TRUE(store.writehand(&short_game, hand));
    store.close();
    OUTPUT listed = runquietly({"--history", historyfile(), "--games"});
    EXPECT_EQ(listed.result.status, 0);
    // Both games began at the same second, and the higher number comes first. The seconds are
    // dropped from the time.
    EXPECT_EQ(listed.out,
              "2     2026-12-22 09:00  ANNA        2-0 lost        to 5   seed 77          "
              "/STICK /nopass\n"
              "1     2026-12-22 09:00  ANNA        2-0 unfinished  to 10  seed 77          "
              "/noskip\n");
    OUTPUT nobody = runquietly({"--history", historyfile(), "--stats", "Bob"});
    EXPECT_EQ(nobody.result.status, 0);
    EXPECT_EQ(nobody.out, "No games recorded for BOB.\n");
    // Names are kept in capitals.
    OUTPUT stats = runquietly({"--history", historyfile(), "--stats", "anna"});
    EXPECT_NE(stats.out.find("Hands played:   2, points per hand 2.00"), std::string::npos)
        << stats.out;

    // The unnamed stream is destroyed at the end of this statement, so the text is on the disk
    // before the first report opens the file.
    std::ofstream(historyfile(), std::ios::binary | std::ios::trunc) << "no database";
    for (const char* report : {"--games", "--stats"}) {
        OUTPUT broken = runquietly({"--history", historyfile(), report});
        EXPECT_EQ(broken.result.status, 1) << report;
        EXPECT_NE(broken.err.find(historyfile()), std::string::npos) << broken.err;
    }
}

// Another program's database, a FIFO (which would hold a report for ever),
// a device and a path the system cannot hold: each report says so in one
// line, with status 1, and leaves the folder as it was.
TEST_F(HistoryOptionsTest, ReportsRefuseWhatIsNotAHistoryFile) {
    const std::string notes = (folder / "notes.db").string();
    runsql(notes, "CREATE TABLE notes(x); INSERT INTO notes VALUES('keep');");
    const std::string fifo = (folder / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // One character over the limit of 255, so no such file can exist; only the name is tested.
    const std::string longname = (folder / std::string(256, 'n')).string();
    const std::pair<std::string, std::string> cases[] = {
        {notes, notes + " is not a Euchre history file"},
        {fifo, fifo + " is a FIFO, not a regular file"},
        {"/dev/null", "/dev/null is a device, not a regular file"},
        {longname, "a name in the history's path is 256 characters long; this system allows at"
                   " most 255"},
    };
    const std::string before = contents(notes);
    // Taken once everything is set up and before any report runs, so a journal or other side file
    // left by opening the database would show as a new name.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    for (const auto& [path, says] : cases) {
        for (const std::vector<std::string>& report : std::vector<std::vector<std::string>>{
                 {"--games"}, {"--stats", "ANNA"}, {"--replay", "1"}}) {
            // The path is cut to 40 characters to keep the trace readable for the very long name.
            SCOPED_TRACE(path.substr(0, 40) + " " + report[0]);
            std::vector<std::string> arguments = {"--history", path};
            arguments.insert(arguments.end(), report.begin(), report.end());
            OUTPUT refused = runquietly(arguments);
            EXPECT_EQ(refused.result.status, 1);
            EXPECT_EQ(refused.err, "euchre: " + says + "\n");
            EXPECT_EQ(refused.out, "");
        }
    }
    EXPECT_EQ(contents(notes), before);
    std::set<std::string> after;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        after.insert(entry.path().filename().string());
    }
    EXPECT_EQ(after, names);
}

TEST_F(HistoryOptionsTest, NoHistoryMeansNoFile) {
    // 27 is Escape, typed at each wait, so the program leaves by itself through its exit.
    headless_on_wait([] { keyboard_type(27); });
    RUNRESULT result = run({"euchre", "--no-history"});
    EXPECT_TRUE(result.exited);
    EXPECT_FALSE(std::filesystem::exists(folder / "euchre"));
    // The second run is the control: with the same key but without the switch the file does
    // appear, so its absence above is due to --no-history and not to leaving early.
    restart();
    headless_on_wait([] { keyboard_type(27); });
    run({"euchre"});
    EXPECT_TRUE(std::filesystem::exists(folder / "euchre" / "history.sqlite3"));
}

} // namespace
