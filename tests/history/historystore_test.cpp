/*
 * Exercises the game history kept in an SQLite file, mostly through real files in the fixture's
 * own folder. Sample games and hands are written with writehand, then checked by reading them back
 * through the store, by its statistics, or by plain SQL on the file. The HISTORYGAME passed to
 * writehand carries state between calls: its id is 0 until the first hand is stored, and later
 * hands join the game under that id. Other tests cover the printed statistics lines, the upgrade
 * of an older file, folder rights, the default path, and writers that compete for the file.
 */
#include "history/historystore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cards/eutrump.h"
#include "history/history.h"
#include "history/history_fixture.h"
#include "history/historyfiles.h"

namespace {

using ACCESS = HistoryStore::ACCESS;

using HistoryStoreTest = HistoryFolderTest;

TEST_F(HistoryStoreTest, AGameAndItsHandsAreReadBackWhole) {
    HistoryStore store;
    ASSERT_TRUE(store.open(file(), ACCESS::write)) << store.error();
    HISTORYGAME game = samplegame("O'BRIEN");
    HISTORYHAND first = samplehand(1, 0, 0);
    HISTORYHAND second = samplehand(2, 0, 1);
    second.alone = 3;
    // The copy is taken before the next line changes the first deal, so the two deals differ and a
    // swapped or repeated one would show when they are compared.
    second.deals.push_back(second.deals[0]);
    second.deals[0].turnedup = 23;
    ASSERT_TRUE(store.writehand(&game, first)) << store.error();
    ASSERT_NE(game.id, 0);
    // Score, end and winner change after the game is first stored, so the second writehand has to
    // update the game's own record as well as add a hand.
    game.score[1] = 2;
    game.ended = "2026-12-22 09:30:00";
    game.winner = 1;
    ASSERT_TRUE(store.writehand(&game, second)) << store.error();

    HISTORYGAME read;
    ASSERT_TRUE(store.readgame(game.id, &read)) << store.error();
    // The apostrophe would end a quoted SQL string early if the name were pasted into a statement
    // as it is.
    EXPECT_EQ(read.names[3], "O'BRIEN");
    EXPECT_EQ(read.names[1], "PARTNER");
    EXPECT_EQ(read.seed, 4242u);
    // The top bit is set, so the value is beyond SQLite's signed 64-bit integer and comes back
    // whole only if the store carries all 64 bits across.
    EXPECT_EQ(read.randomstate, 0xFEDCBA9876543210ULL);
    EXPECT_EQ(read.switches, "/nosound /NOPASS");
    EXPECT_EQ(read.ended, "2026-12-22 09:30:00");
    EXPECT_EQ(read.winner, 1);
    EXPECT_EQ(read.score[1], 2);
    ASSERT_EQ(read.hands.size(), 2u);
    const HISTORYHAND& hand = read.hands[1];
    EXPECT_EQ(hand.number, 2);
    EXPECT_EQ(hand.alone, 3);
    EXPECT_EQ(hand.maker, 3);
    EXPECT_EQ(hand.score[1], 2);
    EXPECT_EQ(hand.deals, second.deals);
    EXPECT_EQ(hand.moves, second.moves);
    EXPECT_EQ(hand.answers, second.answers);
    EXPECT_EQ(read.hands[0].alone, -1);

    HISTORYGAME missing;
    // A game that isn't there gives false with an empty error, which is how a caller tells it from
    // a failed read.
    EXPECT_FALSE(store.readgame(game.id + 1, &missing));
    EXPECT_TRUE(store.error().empty());
    EXPECT_EQ(onevalue(file(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(onevalue(file(), "PRAGMA journal_mode"), "wal");
}

// Figures worked by hand: three hands for ANNA over two classic games (one
// won, one unfinished), one hand of a lost game against /EXPERT seats, and
// one hand for somebody else.
TEST_F(HistoryStoreTest, StatisticsCountOnlyThePlayersGames) {
    HistoryStore store;
    ASSERT_TRUE(store.open(file(), ACCESS::write));
    HISTORYGAME won = samplegame("ANNA");
    HISTORYHAND made = samplehand(1, 0, 0); // team 1 makes, 4 tricks, 1 point
    HISTORYHAND marched = samplehand(2, 0, 1);
    marched.alone = 3; // a lone march: 4 points
    marched.tricks[0] = 0;
    marched.tricks[1] = 5;
    marched.points[1] = 4;
    won.ended = "2026-12-22 10:00:00";
    won.winner = 1;
    ASSERT_TRUE(store.writehand(&won, made));
    ASSERT_TRUE(store.writehand(&won, marched));

    // This game never gets an end or a winner, so its hand and points count below but the game
    // itself does not: four hands, yet only two games.
    HISTORYGAME open = samplegame("ANNA");
    HISTORYHAND euchred = samplehand(1, 0, 0); // team 0 makes, takes 2: euchred
    // Seats 1 and 3 are the player's team, so maker 2 puts the making on team 0 and the 2 points
    // for the euchre go to the player.
    euchred.maker = 2;
    euchred.tricks[0] = 2;
    euchred.tricks[1] = 3;
    euchred.points[0] = 0;
    euchred.points[1] = 2;
    ASSERT_TRUE(store.writehand(&open, euchred));

    HISTORYGAME other = samplegame("BOB");
    ASSERT_TRUE(store.writehand(&other, samplehand(1, 0, 0)));

    HISTORYGAME expert = samplegame("ANNA");
    // The switch alone moves this game from the classic line of the statistics to the expert one.
    expert.switches = "/nosound /EXPERT";
    expert.ended = "2026-12-22 11:00:00";
    expert.winner = 0;
    HISTORYHAND lost = samplehand(1, 0, 0); // team 1 makes, 4 tricks, 1 point
    ASSERT_TRUE(store.writehand(&expert, lost));

    HISTORYSTATS stats;
    ASSERT_TRUE(store.statistics("ANNA", &stats)) << store.error();
    EXPECT_EQ(stats.games, 2);
    EXPECT_EQ(stats.won, 1);
    EXPECT_EQ(stats.hands, 4);
    EXPECT_EQ(stats.points, 1 + 4 + 2 + 1);
    // Team 1 made trump in the hands made, marched and lost; the fourth hand, euchred, is the one
    // the others made.
    EXPECT_EQ(stats.teammade, 3);
    EXPECT_EQ(stats.teameuchred, 0);
    EXPECT_EQ(stats.othersmade, 1);
    EXPECT_EQ(stats.otherseuchred, 1);
    EXPECT_EQ(stats.lonetried, 1);
    EXPECT_EQ(stats.lonemarched, 1);

    std::vector<std::string> lines = statisticslines("ANNA", stats);
    EXPECT_EQ(lines[1], "Games played:   2, won 1 (50%)");
    EXPECT_EQ(lines[2], "Hands played:   4, points per hand 2.00");
    EXPECT_EQ(lines[3], "Your team made trump in 3 of 4 hands (75%), euchred 0 (0%)");
    // The two shares have different wholes: 1 of all 4 hands is 25%, while the euchre is measured
    // against the 1 hand the others made, so 100%.
    EXPECT_EQ(lines[4], "The others made trump in 1 of 4 hands (25%), euchred 1 (100%)");
    EXPECT_EQ(lines[5], "Your lone hands: 1 tried, 1 marched");
    // Points per hand take in the unfinished game although the count of games does not: (1 + 4 +
    // 2) / 3 = 2.33.
    EXPECT_EQ(lines[6], "Classic players: 1 games, won 1 (100%), points per hand 2.33");
    EXPECT_EQ(lines[7], "Expert players:  1 games, won 0 (0%), points per hand 1.00");
}

// Hands played with no trump are counted on a line of their own after the
// lone hands, with those the player's team named; without any there is none.
TEST_F(HistoryStoreTest, NoTrumpHandsAreCountedAfterTheLoneHands) {
    HistoryStore store;
    ASSERT_TRUE(store.open(file(), ACCESS::write));
    HISTORYGAME game = samplegame("ANNA");
    game.switches = "/notrump";
    HISTORYHAND named = samplehand(1, 0, 0); // team 1 makes
    named.trump = notrump;
    HISTORYHAND theirs = samplehand(2, 0, 1);
    theirs.trump = notrump;
    // An even seat names no trump here, so the hand counts in notrumphands but not in teamnotrump.
    theirs.maker = 2;
    ASSERT_TRUE(store.writehand(&game, named));
    ASSERT_TRUE(store.writehand(&game, theirs));
    // The third hand keeps the sample's trump, which makes the share 2 of 3 and not the whole.
    ASSERT_TRUE(store.writehand(&game, samplehand(3, 0, 2)));

    HISTORYSTATS stats;
    ASSERT_TRUE(store.statistics("ANNA", &stats)) << store.error();
    EXPECT_EQ(stats.notrumphands, 2);
    EXPECT_EQ(stats.teamnotrump, 1);
    std::vector<std::string> lines = statisticslines("ANNA", stats);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[6], "No trump named in 2 of 3 hands (67%), by your team 1");
    // The extra line pushes the classic players from index 6 to 7; rfind from position 0 giving 0
    // means the line starts with that text.
    EXPECT_EQ(lines[7].rfind("Classic players:", 0), 0u);

    stats.notrumphands = 0;
    EXPECT_EQ(statisticslines("ANNA", stats).size(), 8u);
}

// Each share the F3 box and --stats print, at figures where rounding and
// cutting off differ (two thirds is 67%, an eighth 13%), and none of a
// whole of nothing.
TEST(HistoryStatisticsLines, EveryShareIsRoundedToTheNearestPercent) {
    HISTORYSTATS stats;
    stats.games = 3;
    stats.won = 2;
    stats.hands = 24;
    stats.points = 30;
    // 3 of 24 is exactly 12.5% and 21 of 24 is 87.5%, so these two also fix that a half goes up,
    // to 13% and 88%.
    stats.teammade = 3;
    stats.teameuchred = 2;
    stats.othersmade = 21;
    stats.otherseuchred = 5;
    // Each level holds games, won, hands and points: 6 of 7 is 86%, and 25 / 20 is 1.25. The
    // levels need not add up to the totals above, since statisticslines prints the figures it is
    // given.
    stats.levels[0] = {7, 6, 20, 25};
    stats.levels[1] = {3, 2, 4, 5};
    const std::vector<std::string> rounded = {
        "Statistics for ANNA",
        "Games played:   3, won 2 (67%)",
        "Hands played:   24, points per hand 1.25",
        "Your team made trump in 3 of 24 hands (13%), euchred 2 (67%)",
        "The others made trump in 21 of 24 hands (88%), euchred 5 (24%)",
        "Your lone hands: 0 tried, 0 marched",
        "Classic players: 7 games, won 6 (86%), points per hand 1.25",
        "Expert players:  3 games, won 2 (67%), points per hand 1.25",
    };
    EXPECT_EQ(statisticslines("ANNA", stats), rounded);

    // With no games or hands the percentages are left out rather than divided by zero, while
    // points per hand still print as 0.00.
    HISTORYSTATS none;
    none.levels[1] = {1, 1, 3, 7};
    const std::vector<std::string> lines = statisticslines("BOB", none);
    EXPECT_EQ(lines[1], "Games played:   0, won 0");
    EXPECT_EQ(lines[3], "Your team made trump in 0 of 0 hands, euchred 0");
    EXPECT_EQ(lines[6], "Classic players: 0 games, won 0, points per hand 0.00");
    EXPECT_EQ(lines[7], "Expert players:  1 games, won 1 (100%), points per hand 2.33");
}

TEST_F(HistoryStoreTest, AnOlderFileIsUpgradedInPlaceAndKeepsItsGames) {
    // The file is laid out with the first schema before any store opens it, and it already holds
    // game 7; opening it for writing is what brings user_version up to date.
    runsql(file(), firstschema);
    HistoryStore store;
    ASSERT_TRUE(store.open(file(), ACCESS::write)) << store.error();
    EXPECT_EQ(onevalue(file(), "PRAGMA user_version"), std::to_string(historyschemaversion));
    HISTORYGAME old;
    ASSERT_TRUE(store.readgame(7, &old));
    EXPECT_EQ(old.names[3], "OLD");
    EXPECT_EQ(old.score[0], 3);
    HISTORYGAME game = samplegame("NEW");
    ASSERT_TRUE(store.writehand(&game, samplehand(1, 0, 0))) << store.error();
    EXPECT_EQ(onevalue(file(), "SELECT program FROM games WHERE player = 'NEW'"), "1.0");
    EXPECT_EQ(onevalue(file(), "PRAGMA integrity_check"), "ok");
}

TEST_F(HistoryStoreTest, AMissingFolderIsMadeForTheOwnerOnly) {
    // Two levels of folder are missing, so historystart has to make both before the file can be
    // created.
    std::string path = file("new/deeper/history.sqlite3");
    historystart(path, 1, 0, nullptr);
    EXPECT_TRUE(historykept()) << historyproblem();
    EXPECT_TRUE(historyproblem().empty());
    historystop();
    struct stat status {};
    ASSERT_EQ(stat((folder / "new/deeper").c_str(), &status), 0);
    // The mask drops the file type bits that st_mode also holds, leaving the permissions alone:
    // 0700 is everything for the owner and nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_TRUE(std::filesystem::exists(path));
}

// The history is started in a child, as a user who may not write the
// folder: the superuser writes anywhere, so the mode alone proves nothing
// for it.
TEST_F(HistoryStoreTest, AFolderThatCannotBeWrittenTurnsTheHistoryOff) {
    // A regular file stands where the path needs a folder, so this case fails for any user, the
    // superuser included.
    std::ofstream(file("plainfile")) << "in the way";
    {
        HistoryStore store; // a history from an earlier game, in its own folder
        std::filesystem::create_directory(folder / "earlier");
        ASSERT_TRUE(store.open(file("earlier/history.sqlite3"), ACCESS::write));
        HISTORYGAME game = samplegame("ANNA");
        ASSERT_TRUE(store.writehand(&game, samplehand(1, 0, 0)));
    }
    std::filesystem::create_directory(folder / "locked");
    const bool root = geteuid() == 0;
    // Group and others get search permission only, enough for the other user to reach the paths
    // below by name.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all |
                                             std::filesystem::perms::group_exec |
                                             std::filesystem::perms::others_exec);
    for (const char* name : {"earlier", "earlier/history.sqlite3", "locked"}) {
        if (root) {
            // Only the superuser can give files away. The other user then owns them, so it is the
            // missing write permission set below that stops it, not a foreign owner.
            ASSERT_EQ(chown(file(name).c_str(), otheruser, otheruser), 0) << name;
        }
    }
    for (const char* name : {"earlier", "locked"}) {
        // The earlier history file keeps its own mode; only its folder loses write permission, so
        // SQLite cannot create the journal files it needs beside it.
        std::filesystem::permissions(folder / name, std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_exec);
    }
    const std::string paths[] = {file("plainfile/history.sqlite3"), file("locked/history.sqlite3"),
                                 file("earlier/history.sqlite3")};
    const std::string before = contents(paths[2]);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // The child reports by exit status, as its memory is not shared with the test: 2 when it
        // cannot change user, 1 when the history is kept, 0 when it is off. The problem text comes
        // back through stderr.
        CHILDRUN child = inchild([&] {
            if (root && !becomeotheruser()) {
                return 2;
            }
            historystart(path, 1, 0, nullptr);
            std::fprintf(stderr, "%s\n", historyproblem().c_str());
            bool kept = historykept();
            historystop();
            return kept ? 1 : 0;
        });
        if (child.status == 2) {
            GTEST_SKIP() << "cannot run as user " << otheruser << " to test a read-only folder";
        }
        EXPECT_EQ(child.status, 0) << "the history is kept";
        EXPECT_EQ(child.err.rfind("history not kept: ", 0), 0u) << child.err;
        // The message must name the folder, which is the path up to its last slash.
        EXPECT_NE(child.err.find(path.substr(0, path.rfind('/'))), std::string::npos) << child.err;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "locked/history.sqlite3"));
    EXPECT_EQ(contents(paths[2]), before);
}

} // namespace

namespace {

// Two processes writing hands into one file at the same moment: each waits
// for the other's short transaction, and every hand is kept.
TEST_F(HistoryStoreTest, TwoGamesWritingAtOnceKeepEveryHand) {
    constexpr int hands = 40;
    std::string path = file();
    {
        HistoryStore store; // the schema first, as the first game would
        // The store goes out of scope before the forks, because an SQLite connection must not be
        // carried into a child process; each child opens its own.
        ASSERT_TRUE(store.open(path, ACCESS::write));
    }
    pid_t children[2];
    for (int n = 0; n < 2; ++n) {
        children[n] = fork();
        ASSERT_GE(children[n], 0);
        if (children[n] == 0) {
            HistoryStore store;
            bool ok = store.open(path, ACCESS::write);
            HISTORYGAME game = samplegame(n == 0 ? "FIRST" : "SECOND");
            for (int hand = 1; ok && hand <= hands; ++hand) {
                // Failures are gathered in ok instead of asserted, since a failed assertion in the
                // child would not reach the parent's results; the first failure ends the loop.
                ok = store.writehand(&game, samplehand(hand, 0, hand - 1));
            }
            // _exit leaves without running the exit handlers or flushing the output buffers
            // inherited from the test program.
            _exit(ok ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        // WIFEXITED comes first because the exit status means nothing for a child killed by a
        // signal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(onevalue(path, "SELECT count(*) FROM hands"), std::to_string(2 * hands));
    // Two distinct ids show that the processes did not end up sharing one game.
    EXPECT_EQ(onevalue(path, "SELECT count(DISTINCT game_id) FROM hands"), "2");
    EXPECT_EQ(onevalue(path, "PRAGMA integrity_check"), "ok");
}

TEST_F(HistoryStoreTest, TheDefaultPlaceFollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate the pointer getenv returned; saved itself
    // is used later only to tell unset from empty.
    std::string kept = saved == nullptr ? "" : saved;
    const char* home = std::getenv("HOME");
    std::string kepthome = home == nullptr ? "" : home;
    setenv("HOME", "/home/tester", 1);
    struct CASE {
        const char* data; // nullptr: unset
        const char* path;
    };
    const CASE cases[] = {
        {"/data", "/data/euchre/history.sqlite3"},
        {nullptr, "/home/tester/.local/share/euchre/history.sqlite3"},
        {"", "/home/tester/.local/share/euchre/history.sqlite3"},
        {"relative/data", "/home/tester/.local/share/euchre/history.sqlite3"},
    };
    for (const CASE& c : cases) {
        if (c.data == nullptr) {
            unsetenv("XDG_DATA_HOME");
        } else {
            setenv("XDG_DATA_HOME", c.data, 1);
        }
        EXPECT_EQ(historydefaultpath(), c.path) << (c.data == nullptr ? "unset" : c.data);
    }
    if (saved == nullptr) {
        unsetenv("XDG_DATA_HOME");
    } else {
        setenv("XDG_DATA_HOME", kept.c_str(), 1);
    }
    setenv("HOME", kepthome.c_str(), 1);
}

} // namespace

namespace {

// A file another program keeps locked past the busy timeout: the hand is not
// written, nothing of it is left behind, and a later hand starts the game
// afresh once the lock is gone.
TEST_F(HistoryStoreTest, ALockedFileLosesOnlyTheHandBeingWritten) {
    HistoryStore store;
    ASSERT_TRUE(store.open(file(), ACCESS::write));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // The store is already open, and BEGIN EXCLUSIVE takes the write lock at once without waiting
    // for a first write, so the failure falls in writehand and not in open.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    HISTORYGAME game = samplegame("ANNA");
    EXPECT_FALSE(store.writehand(&game, samplehand(1, 0, 0)));
    EXPECT_NE(store.error().find("locked"), std::string::npos) << store.error();
    // The id must go back to 0 or stay there: otherwise the retry would add its hand to a game
    // whose record was never stored.
    EXPECT_EQ(game.id, 0);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_TRUE(store.writehand(&game, samplehand(1, 0, 0))) << store.error();
    EXPECT_EQ(onevalue(file(), "SELECT count(*) FROM games"), "1");
    EXPECT_EQ(onevalue(file(), "SELECT count(*) FROM hands"), "1");
}

} // namespace
