// A temporary folder for history files, and a small game to store.
#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "history/historyrecord.h"

// Runs SQL on a file directly, as another program would.
inline void runsql(const std::string& path, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    char* message = nullptr;
    int status = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &message);
    std::string problem = message == nullptr ? "" : message;
    sqlite3_free(message);
    sqlite3_close(database);
    ASSERT_EQ(status, SQLITE_OK) << problem;
}

inline std::string onevalue(const std::string& path, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
    std::string value;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        value = text == nullptr ? "" : reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return value;
}

// The first schema, as the first release of the history wrote it.
inline constexpr char firstschema[] =
    "CREATE TABLE games(id INTEGER PRIMARY KEY, started TEXT NOT NULL, ended TEXT,"
    " seed INTEGER NOT NULL, random_state INTEGER NOT NULL, switches TEXT NOT NULL,"
    " max_points INTEGER NOT NULL, player TEXT NOT NULL, seat0 TEXT NOT NULL,"
    " seat1 TEXT NOT NULL, seat2 TEXT NOT NULL, score0 INTEGER NOT NULL DEFAULT 0,"
    " score1 INTEGER NOT NULL DEFAULT 0, winner INTEGER);"
    "CREATE TABLE hands(id INTEGER PRIMARY KEY, game_id INTEGER NOT NULL, number INTEGER NOT NULL,"
    " dealer INTEGER NOT NULL, trump INTEGER NOT NULL, maker INTEGER NOT NULL, alone INTEGER,"
    " tricks0 INTEGER NOT NULL, tricks1 INTEGER NOT NULL, points0 INTEGER NOT NULL,"
    " points1 INTEGER NOT NULL, score0 INTEGER NOT NULL, score1 INTEGER NOT NULL,"
    " answers TEXT NOT NULL, UNIQUE(game_id, number));"
    "CREATE TABLE deals(hand_id INTEGER NOT NULL, number INTEGER NOT NULL, dealer INTEGER NOT NULL,"
    " turned_up INTEGER NOT NULL, seat0 TEXT NOT NULL, seat1 TEXT NOT NULL, seat2 TEXT NOT NULL,"
    " seat3 TEXT NOT NULL, PRIMARY KEY(hand_id, number));"
    "CREATE TABLE moves(hand_id INTEGER NOT NULL, number INTEGER NOT NULL, kind TEXT NOT NULL,"
    " seat INTEGER, card INTEGER, suit INTEGER, round INTEGER, outcome INTEGER, trick INTEGER,"
    " leader INTEGER, PRIMARY KEY(hand_id, number));"
    "INSERT INTO games VALUES(7, '2026-01-01 12:00:00', NULL, 1, 2, '', 10, 'OLD', 'A', 'B',"
    " 'C', 3, 4, NULL);"
    "PRAGMA user_version=1;";

class HistoryFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("euchre-history-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    // The tests lock folders of their own; they are opened again to be removed.
    void TearDown() override {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_directory()) {
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add);
            }
        }
        std::filesystem::remove_all(folder);
    }

    std::string file(const std::string& name = "history.sqlite3") const {
        return (folder / name).string();
    }

    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path folder;
};

// A user with no files and no rights here, for the cases that turn on who
// may write.
constexpr uid_t otheruser = 54321;

struct CHILDRUN {
    int status;      // the body's result, or -1 when the child did not end normally
    std::string err; // what it wrote on standard error
};

// Runs body in a child process, whose standard error is collected; the
// child's limits and rights are its own, so the test program keeps its own.
inline CHILDRUN inchild(const std::function<int()>& body) {
    int pipeends[2];
    if (pipe(pipeends) != 0) {
        return {-1, "no pipe"};
    }
    pid_t child = fork();
    if (child == 0) {
        close(pipeends[0]);
        dup2(pipeends[1], 2);
        int status = body();
        std::fflush(stderr);
        _exit(status);
    }
    close(pipeends[1]);
    std::string err;
    char buffer[512];
    ssize_t count;
    while ((count = read(pipeends[0], buffer, sizeof buffer)) > 0) {
        err.append(buffer, static_cast<std::size_t>(count));
    }
    close(pipeends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err};
}

// Gives up the superuser's rights for otheruser's: false when that cannot be
// done.
inline bool becomeotheruser() {
    return geteuid() == 0 && setgid(otheruser) == 0 && setuid(otheruser) == 0;
}

inline HISTORYMOVE move(MOVEKIND kind, int seat, int cardnum = -1) {
    return HISTORYMOVE{kind, seat, cardnum, -1, -1, -1, -1, -1};
}

// Team 1 (the player's) made hearts and took 4 tricks: one point.
inline HISTORYHAND samplehand(int number, int before0, int before1) {
    HISTORYHAND hand;
    hand.number = number;
    hand.dealer = 1;
    hand.trump = 0;
    hand.maker = 3;
    hand.tricks[0] = 1;
    hand.tricks[1] = 4;
    hand.points[1] = 1;
    hand.score[0] = before0;
    hand.score[1] = before1 + 1;
    HISTORYDEAL deal{
        1, 5, {{0, 1, 2, 3, 4}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}, {16, 17, 18, 19, 20}}};
    hand.deals.push_back(deal);
    HISTORYMOVE bid{MOVEKIND::bid, 2, -1, 0, 1, 0, -1, -1};
    hand.moves.push_back(bid);
    bid.seat = 3;
    bid.outcome = 1;
    hand.moves.push_back(bid);
    hand.moves.push_back(move(MOVEKIND::discard, 1, 6));
    HISTORYMOVE play{MOVEKIND::play, 2, 11, -1, -1, -1, 0, -1};
    hand.moves.push_back(play);
    HISTORYMOVE trick{MOVEKIND::trick, 3, -1, -1, -1, -1, 0, 2};
    hand.moves.push_back(trick);
    hand.answers = {1, 0, 3};
    return hand;
}

inline HISTORYGAME samplegame(const std::string& name) {
    HISTORYGAME game;
    game.started = "2026-12-22 09:00:00";
    game.seed = 4242;
    game.randomstate = 0xFEDCBA9876543210ULL; // above the signed range of a column
    game.switches = "/nosound /NOPASS";
    game.maxpoints = 10;
    game.names[0] = "LEFT";
    game.names[1] = "PARTNER";
    game.names[2] = "RIGHT";
    game.names[3] = name;
    return game;
}
