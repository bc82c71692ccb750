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
constexpr int historyschemaversion = 4;
// What marks a file as this program's history ("EuCh"); the files of the
// release before it carry none and are marked when first written.
constexpr std::uint32_t historyapplicationid = 0x45754368;
// How long a write waits for another process's lock on the file.
constexpr int historylockwait = 2000;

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
    // Hands played with no trump (/notrump), and those the player's team named.
    int notrumphands = 0;
    int teamnotrump = 0;
    // The finished games in which an answer was taken back, and won.
    int undogames = 0;
    int undowon = 0;
    // The same games and hands split by how the computer seats played:
    // [0] the classic way, [1] with /expert.
    struct LEVEL {
        int games = 0;
        int won = 0;
        int hands = 0;
        int points = 0;
    } levels[2];
    // The player's decisions weighed in every game, and in the last game
    // that has any.
    ACCURACY accuracy;
    ACCURACY lastgame;
};

class HistoryStore {
  public:
    enum class ACCESS { write, read };

    HistoryStore() = default;
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;
    ~HistoryStore();

    // Write access makes the file when it is missing (whole, or not at
    // all) and upgrades an older schema. Refused and left untouched: what
    // is not a regular file, a file that is not a history (nothing is made
    // beside it) and a history of a newer schema.
    bool open(const std::string& path, ACCESS access);
    void close();
    bool isopen() const { return database != nullptr; }
    const std::string& error() const { return problem; }
    // The last open failed on a file this program must leave alone, which
    // trying again will not change.
    bool refused() const { return refusal; }
    // The open file is still the one at its path: not removed or replaced.
    bool inplace() const;
    // How long each statement waits for another process's lock.
    void waitforlocks(int milliseconds);

    // One transaction: the game's row the first time, the hand, and the
    // game's score and result after it.
    bool writehand(HISTORYGAME* game, const HISTORYHAND& hand);
    // The game's row, before its first hand ends, so that the answers given
    // in it have a game to belong to.
    bool begingame(HISTORYGAME* game);
    // One answer of the game, in a transaction of its own; number counts the
    // game's answers from 0.
    bool writeanswer(std::int64_t game, int number, const HISTORYANSWER& answer);
    // Takes back the game's answers from number on, and counts the undo.
    bool forgetanswers(std::int64_t game, int number);
    // The game's answers in the order given.
    bool readanswers(std::int64_t game, std::vector<HISTORYANSWER>* answers);
    // The newest unfinished game that can be resumed; 0 when there is none.
    bool latestunfinished(std::int64_t* id);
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
    // Sets error() to the path, what failed and SQLite's message (with the
    // system's reason under it, such as a full disk); always false.
    bool fail(const std::string& what);
    // Fails as fail() does, then rolls the transaction back; always false.
    bool abandon(const std::string& what);
    // Sets error() to the path and why the file is left alone; always false.
    bool refuse(const std::string& why);
    // Whether a database whose header does not mark it as a history holds
    // the tables of one written before the mark.
    bool holdsolderhistory(bool walbeside);
    // Makes a whole new history at the path, or leaves nothing there.
    bool create(bool replaceempty);
    // Checks the file before SQLite may write to it; creates a missing one
    // for write access.
    bool admit(ACCESS access);
    // Runs the statements, their rows unread; true when all succeed.
    bool execute(const char* sql);
    // Brings the schema from version up to historyschemaversion and marks
    // the file as a history, in one transaction.
    bool upgrade(int version, bool marked);
    // Inserts the hand's row, its deals and its moves, inside the caller's transaction.
    bool inserthand(const HISTORYGAME& game, const HISTORYHAND& hand);
    // The worth of the human's decisions in the hand, inside the caller's transaction.
    bool insertdecisions(std::int64_t handid, const HISTORYHAND& hand);
    // Inserts the game's row and sets its id, inside the caller's transaction.
    bool insertgame(HISTORYGAME* game);
    // Reads the game's hands, each with its deals and moves, in order.
    bool readhands(HISTORYGAME* game);
    bool readdecisions(std::int64_t handid, HISTORYHAND* hand);
    // Splits the games and hands between the classic and the expert players.
    bool levelstatistics(const std::string& name, HISTORYSTATS* stats);
    // How near the player's decisions came to the best.
    bool accuracystatistics(const std::string& name, HISTORYSTATS* stats);
    // The figures of the hands, after those of the games.
    bool statisticsofhands(const std::string& name, HISTORYSTATS* stats);
    // Whether the open file's schema keeps the answers as given: a file of
    // an earlier one read as it is does not.
    bool keepsanswers() const { return schema >= 4; }
    // The query of a game's row, for the file's schema.
    std::string gamequery() const;

    sqlite3* database = nullptr;
    std::string path;
    std::string problem;
    bool refusal = false;
    int schema = 0;
    // The file opened, to notice when its path names another.
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};
