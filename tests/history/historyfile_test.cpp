// Which files the history store takes as its own, and what it leaves as it
// found it: another program's database, a file of another kind, a path the
// system cannot hold, a run killed in the middle of a write.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "history/history.h"
#include "history/history_fixture.h"
#include "history/historyfiles.h"
#include "history/historystore.h"

namespace {

using ACCESS = HistoryStore::ACCESS;
using HistoryFileTest = HistoryFolderTest;

// The names in the folder.
std::set<std::string> listing(const std::filesystem::path& folder) {
    std::set<std::string> names;
    // The listing goes one level deep. The names go into a set because a directory is read in no
    // fixed order, and two listings are compared as wholes.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Runs SQL in a child that then dies without closing the file, as a game
// killed in the middle of its work; the transaction, if one is left open,
// is never committed.
void runsqlandbekilled(const std::string& path, const std::string& sql) {
    // SQL errors in the child go unnoticed here. The caller learns only that the child died by a
    // signal, so it must check for itself what the SQL left behind.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
        // SIGKILL cannot be caught, so no exit handler runs and SQLite neither checkpoints the
        // -wal nor removes a journal. The system drops the locks with the process.
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// The schema of the release before the mark, in WAL mode as it kept it.
const std::string secondschema = std::string("PRAGMA journal_mode=WAL;") + firstschema +
                                 "ALTER TABLE games ADD COLUMN program TEXT;"
                                 "CREATE INDEX games_by_player ON games(player);"
                                 "PRAGMA user_version=2;";

// Each case builds a file, records its bytes and the folder's names, then tries both ways of
// opening it. A -wal, -shm or journal made by a refused open would show up in the second listing
// even if the file itself had not changed.
TEST_F(HistoryFileTest, AnotherProgramsFileIsLeftByteForByteWithNothingBesideIt) {
    struct CASE {
        const char* what;
        std::string sql; // empty: the bytes are written as they are
        std::string bytes;
        const char* says;
    };
    const CASE cases[] = {
        {"notes", "CREATE TABLE notes(x); INSERT INTO notes VALUES('keep');", "",
         "is not a Euchre history file"},
        {"notes in WAL mode", "PRAGMA journal_mode=WAL; CREATE TABLE notes(x);", "",
         "is not a Euchre history file"},
        {"a schema version like ours",
         "CREATE TABLE games(id, title); CREATE TABLE hands(x); CREATE TABLE deals(x);"
         " CREATE TABLE moves(x); PRAGMA user_version=2;",
         "", "is not a Euchre history file"},
        {"our tables and another program's mark", secondschema + "PRAGMA application_id=77;", "",
         "is not a Euchre history file"},
        {"not a database", "", std::string(4096, 'x'), "is not a Euchre history file"},
        {"too short for a database", "", "SQLite format 3", "is not a Euchre history file"},
        {"newer",
         "PRAGMA application_id=" + std::to_string(historyapplicationid) +
             "; CREATE TABLE later(x); PRAGMA user_version=99;",
         "", "newer euchre (schema 99)"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is emptied for each case, so the listing holds nothing but what this case
        // makes.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::string path = file("other.db");
        if (!c.sql.empty()) {
            runsql(path, c.sql);
        } else {
            std::ofstream(path, std::ios::binary) << c.bytes;
        }
        // By now runsql has closed the only connection, which moves a WAL database's pages into
        // the file and removes its -wal. The bytes and names recorded here are therefore settled,
        // and a later difference comes from the store.
        const std::string before = contents(path);
        const std::set<std::string> names = listing(folder);
        for (ACCESS access : {ACCESS::write, ACCESS::read}) {
            HistoryStore store;
            EXPECT_FALSE(store.open(path, access));
            // A search by rfind from position 0 can match only at the start, so this asks that the
            // message begin with the path and a space.
            EXPECT_EQ(store.error().rfind(path + " ", 0), 0u) << store.error();
            EXPECT_NE(store.error().find(c.says), std::string::npos) << store.error();
            EXPECT_TRUE(store.refused());
            EXPECT_FALSE(store.isopen());
        }
        EXPECT_EQ(contents(path), before);
        EXPECT_EQ(listing(folder), names);
    }
}

// A FIFO would hold the open for ever: the child is ended after a while.
TEST_F(HistoryFileTest, OnlyARegularFileIsOpened) {
    // The FIFO has no process at its other end, so a plain open for reading would block until a
    // writer came.
    ASSERT_EQ(mkfifo(file("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder");
    const std::pair<std::string, const char*> cases[] = {
        {file("fifo"), " is a FIFO, not a regular file"},
        {file("folder"), " is a folder, not a regular file"},
        {"/dev/null", " is a device, not a regular file"},
    };
    for (const auto& [path, says] : cases) {
        SCOPED_TRACE(path);
        for (ACCESS access : {ACCESS::write, ACCESS::read}) {
            // The open runs in a child so that a hang costs one process and not the test program.
            // Status 0 means that the open failed and the store also reports the file as refused.
            CHILDRUN child = inchild([&] {
                // Nothing handles SIGALRM, so after ten seconds it ends the child. inchild then
                // gives -1 and the status check fails.
                alarm(10);
                HistoryStore store;
                bool opened = store.open(path, access);
                std::fprintf(stderr, "%s", store.error().c_str());
                return opened || !store.refused() ? 1 : 0;
            });
            EXPECT_EQ(child.status, 0) << child.err;
            // The child's whole standard error must be the message, for example "/dev/null is a
            // device, not a regular file", so a stray warning fails the test too.
            EXPECT_EQ(child.err, path + says);
        }
    }
}

// Each old file is first opened for reading, then for writing, which must add the mark and the
// current schema version. Game 7 is the row that firstschema inserts, and it must outlive the
// upgrade next to a newly written game.
TEST_F(HistoryFileTest, TheLastReleasesHistoriesAreOpenedAndMarked) {
    struct CASE {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*make)(const std::string& path);
    };
    const CASE cases[] = {
        {"schema 1", [](const std::string& path) { runsql(path, firstschema); }},
        {"schema 2", [](const std::string& path) { runsql(path, secondschema); }},
        // Killed before anything reached the file itself: the header there
        // is blank and only the -wal holds the tables.
        {"schema 2, its game killed",
         [](const std::string& path) { runsqlandbekilled(path, secondschema); }},
        {"an empty file", [](const std::string& path) { std::ofstream{path}; }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = file(std::string(c.what) + ".sqlite3");
        c.make(path);
        const bool hasgame = std::string(c.what) != "an empty file";
        // The reader comes before the writer, while the file is still as its maker left it. After
        // the open for writing it would be a marked file of the current version, and reading the
        // old form would go untested.
        HistoryStore reader;
        if (hasgame) {
            ASSERT_TRUE(reader.open(path, ACCESS::read)) << reader.error();
            HISTORYGAME old;
            EXPECT_TRUE(reader.readgame(7, &old)) << reader.error();
            reader.close();
        } else {
            // A file of no bytes holds no history to read, yet the open for writing below must
            // accept it and build the tables in it.
            EXPECT_FALSE(reader.open(path, ACCESS::read));
        }
        HistoryStore store;
        ASSERT_TRUE(store.open(path, ACCESS::write)) << store.error();
        HISTORYGAME game = samplegame("NEW");
        ASSERT_TRUE(store.writehand(&game, samplehand(1, 0, 0))) << store.error();
        HISTORYGAME old;
        // The empty file never had a game 7, so there the read must fail and the name in old must
        // stay empty.
        EXPECT_EQ(store.readgame(7, &old), hasgame);
        EXPECT_EQ(old.names[3], hasgame ? "OLD" : "");
        store.close();
        // These checks use a connection of their own after the store has closed, so they see what
        // is in the file and not what the store remembers. onevalue gives text, hence the numbers
        // turned into strings.
        EXPECT_EQ(onevalue(path, "PRAGMA application_id"), std::to_string(historyapplicationid));
        EXPECT_EQ(onevalue(path, "PRAGMA user_version"), std::to_string(historyschemaversion));
        EXPECT_EQ(onevalue(path, "PRAGMA integrity_check"), "ok");
    }
}

// Another game upgrades an old file while this one waits for its lock: this
// one must find the file already upgraded and not upgrade it a second time.
TEST_F(HistoryFileTest, TwoGamesOpeningAnOldFileAtOnceBothKeepTheirHistory) {
    std::string path = file();
    runsql(path, std::string("PRAGMA journal_mode=WAL;") + firstschema);
    // The pipe carries one byte from the child, sent once it has asked for the lock, so that
    // historystart runs into the lock and does not get in before it.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // The other game: it upgrades while it holds the lock a while.
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        // BEGIN IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first
        // write, and the byte sent next would then say nothing about a lock.
        sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        (void)!write(ready[1], "x", 1);
        usleep(1000 * 1000);
        // The child brings the file to version 2 but sets no application_id, so the mark checked
        // at the end has to come from historystart. Adding the program column again would fail as
        // a duplicate.
        int status = sqlite3_exec(database,
                                  "ALTER TABLE games ADD COLUMN program TEXT;"
                                  " CREATE INDEX games_by_player ON games(player);"
                                  " PRAGMA user_version=2; COMMIT",
                                  nullptr, nullptr, nullptr);
        sqlite3_close(database);
        // With _exit the child leaves without running the rest of the test or the fixture's
        // TearDown, which would remove the folder under the parent.
        _exit(status == SQLITE_OK ? 0 : 1);
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    historystart(path, 1, 0, nullptr);
    EXPECT_TRUE(historykept()) << historyproblem();
    EXPECT_EQ(historyproblem(), "");
    historystop();
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(onevalue(path, "PRAGMA application_id"), std::to_string(historyapplicationid));
    EXPECT_EQ(onevalue(path, "SELECT count(*) FROM games WHERE player = 'OLD'"), "1");
}

TEST_F(HistoryFileTest, AKilledWriteIsUndoneAndTheHandsBeforeItKept) {
    struct CASE {
        const char* what;
        const char* mode;
        const char* beside; // the journal the killed run leaves
    };
    // SQLite keeps unfinished work in a different file in each mode: new pages go to the -wal,
    // while a rollback journal holds the old pages and the database itself is overwritten. Undoing
    // the write takes a different path in each.
    const CASE cases[] = {{"WAL", "WAL", "-wal"}, {"rollback journal", "DELETE", "-journal"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = file(std::string(c.what) + ".sqlite3");
        {
            HistoryStore store;
            ASSERT_TRUE(store.open(path, ACCESS::write));
            HISTORYGAME game = samplegame("ANNA");
            ASSERT_TRUE(store.writehand(&game, samplehand(1, 0, 0)));
            ASSERT_TRUE(store.writehand(&game, samplehand(2, 0, 1)));
        }
        // The store above has gone out of scope, since SQLite cannot leave WAL mode while another
        // connection has the file open.
        runsql(path, std::string("PRAGMA journal_mode=") + c.mode);
        // A cache of two pages spills the unfinished write into the file.
        runsqlandbekilled(path, "PRAGMA cache_size=2; BEGIN;"
                                " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                                " WHERE i < 400) INSERT INTO hands(game_id, number, dealer, trump,"
                                " maker, tricks0, tricks1, points0, points1, score0, score1,"
                                " answers) SELECT 1, i + 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,"
                                " printf('%.2000c', 'x') FROM n;");
        // Without the journal left behind there would be nothing to undo, and the checks below
        // would pass without testing recovery.
        ASSERT_TRUE(std::filesystem::exists(path + c.beside));
        HistoryStore store;
        ASSERT_TRUE(store.open(path, ACCESS::write)) << store.error();
        HISTORYGAME game;
        ASSERT_TRUE(store.readgame(1, &game)) << store.error();
        // If the killed rows had survived, game 1 would have 402 hands here.
        EXPECT_EQ(game.hands.size(), 2u);
        HISTORYGAME next = samplegame("ANNA");
        EXPECT_TRUE(store.writehand(&next, samplehand(1, 0, 0))) << store.error();
        store.close();
        EXPECT_EQ(onevalue(path, "PRAGMA integrity_check"), "ok");
        // Two hands from before the kill and one written after it.
        EXPECT_EQ(onevalue(path, "SELECT count(*) FROM hands"), "3");
    }
}

// Each failure says what SQLite or the system said, not only that it failed.
TEST_F(HistoryFileTest, AFailedWriteKeepsItsReason) {
    std::string path = file();
    {
        HistoryStore store;
        ASSERT_TRUE(store.open(path, ACCESS::write));
    }
    // The trigger lets the open succeed and stops only the insert into hands, so the failure falls
    // within writehand and has a known text.
    runsql(path, "CREATE TRIGGER closed BEFORE INSERT ON hands"
                 " BEGIN SELECT RAISE(ABORT, 'the hands are closed'); END;");
    HistoryStore store;
    ASSERT_TRUE(store.open(path, ACCESS::write));
    HISTORYGAME game = samplegame("ANNA");
    EXPECT_FALSE(store.writehand(&game, samplehand(1, 0, 0)));
    EXPECT_EQ(store.error(), path + ": cannot write the hand: the hands are closed");
    // The game must not keep an id for a row that was undone. With the id still 0 and no row in
    // games, nothing is left of the failed write.
    EXPECT_EQ(game.id, 0);
    store.close();
    EXPECT_EQ(onevalue(path, "SELECT count(*) FROM games"), "0");

    // An upgrade that cannot be made is rolled back with its reason.
    std::string old = file("old.sqlite3");
    // The file says version 1 but already has the column that the upgrade adds, so the upgrade
    // fails partway. The version read afterwards must still be 1.
    runsql(old, std::string(firstschema) + "ALTER TABLE games ADD COLUMN program TEXT;");
    EXPECT_FALSE(store.open(old, ACCESS::write));
    EXPECT_EQ(store.error(), old + ": cannot prepare the history: duplicate column name: program");
    EXPECT_EQ(onevalue(old, "PRAGMA user_version"), "1");
}

// The child may not make a file of any size: the history cannot be made,
// and neither it nor its makings are left.
TEST_F(HistoryFileTest, AHistoryThatCannotBeMadeLeavesNoFile) {
    std::string path = file();
    CHILDRUN child = inchild([&] {
        // By default SIGXFSZ ends the process. Ignored, it lets the write return the error "File
        // too large", which the store can then report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        HistoryStore store;
        bool opened = store.open(path, ACCESS::write);
        // Standard error is a pipe in the child, and the file size limit does not apply to pipes,
        // so the message still gets out.
        std::fprintf(stderr, "%s", store.error().c_str());
        return opened ? 1 : 0;
    });
    EXPECT_EQ(child.status, 0);
    EXPECT_EQ(child.err.rfind(path + ": cannot ", 0), 0u) << child.err;
    EXPECT_NE(child.err.find("(File too large)"), std::string::npos) << child.err;
    // The text after << is evaluated only when the check fails, so begin() is never dereferenced
    // on an empty set.
    EXPECT_TRUE(listing(folder).empty()) << *listing(folder).begin();
}

TEST_F(HistoryFileTest, APathTheSystemCannotHoldIsSaidPlainly) {
    const std::string longname(300, 'n');
    std::string deep = folder.string();
    // Each turn adds seven characters, so the loop stops just past 5000, above the limit of 4095.
    // Every added name is only six long, so it is the whole path that is too long and not a name
    // in it.
    while (deep.size() < 5000) {
        deep += "/folder";
    }
    deep += "/history.sqlite3";
    const std::pair<std::string, std::string> cases[] = {
        {deep, "the history's path is " + std::to_string(deep.size()) +
                   " characters long; this system allows at most 4095"},
        {file(longname), "a name in the history's path is 300 characters long; this system"
                         " allows at most 255"},
    };
    for (const auto& [path, says] : cases) {
        SCOPED_TRACE(says);
        for (ACCESS access : {ACCESS::write, ACCESS::read}) {
            HistoryStore store;
            EXPECT_FALSE(store.open(path, access));
            EXPECT_EQ(store.error(), says);
        }
        // The same path through the game's own entry point must give the store's words, followed
        // by what the player lost by it.
        historystart(path, 1, 0, nullptr);
        EXPECT_EQ(historyproblem(), says + "; this game was not recorded");
        historystop();
    }
    EXPECT_TRUE(listing(folder).empty());
}

} // namespace
