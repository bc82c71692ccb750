// The history file: a SQLite database of games and their hands. Every value
// reaches SQL through a bound parameter. A failure leaves the file as the
// last whole transaction left it and is described by error().
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/historyrecord.h"

struct sqlite3;

// The schema this program writes; older files are brought up to it.
constexpr int historyschemaversion = 2;

struct HISTORYSTATS {
    int games = 0; // finished games
    int won = 0;
    int hands = 0;
    int points = 0; // won by the player's team over all hands
    int teammade = 0;
    int teameuchred = 0;
    int othersmade = 0;
    int otherseuchred = 0;
    int lonetried = 0; // by the player
    int lonemarched = 0;
    // The same games and hands split by how the computer seats played:
    // [0] the classic way, [1] with /expert.
    struct LEVEL {
        int games = 0;
        int won = 0;
        int hands = 0;
        int points = 0;
    } levels[2];
};

class HistoryStore {
  public:
    enum class ACCESS { write, read };

    HistoryStore() = default;
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;
    ~HistoryStore();

    // Write access makes the file when it is missing and upgrades an older
    // schema; a file of a newer schema is refused and left untouched.
    bool open(const std::string& path, ACCESS access);
    void close();
    bool isopen() const { return database != nullptr; }
    const std::string& error() const { return problem; }

    // One transaction: the game's row the first time, the hand, and the
    // game's score and result after it.
    bool writehand(HISTORYGAME* game, const HISTORYHAND& hand);
    // False with an empty error() when there is no such game.
    // Reads the game with its hands, their deals and moves.
    bool readgame(std::int64_t id, HISTORYGAME* game);
    // The newest games first, without their hands.
    bool recentgames(int limit, std::vector<HISTORYGAME>* games);
    // The named player's figures over the finished games and all the hands.
    bool statistics(const std::string& name, HISTORYSTATS* stats);
    // The player of the newest game, or empty.
    bool lastplayer(std::string* name);

  private:
    // Sets error() to the path, what failed and SQLite's message; always false.
    bool fail(const std::string& what);
    // Runs the statements, their rows unread; true when all succeed.
    bool execute(const char* sql);
    // Brings the schema from version up to historyschemaversion in one transaction.
    bool upgrade(int version);
    // Inserts the hand's row, its deals and its moves, inside the caller's transaction.
    bool inserthand(const HISTORYGAME& game, const HISTORYHAND& hand);
    // Reads the game's hands, each with its deals and moves, in order.
    bool readhands(HISTORYGAME* game);
    // Splits the games and hands between the classic and the expert players.
    bool levelstatistics(const std::string& name, HISTORYSTATS* stats);

    sqlite3* database = nullptr;
    std::string path;
    std::string problem;
};
