/*
 * Keeps euchre games in an SQLite file and reads them back, whole or as statistics by player name.
 * open() first has admit() judge the file, or make it when writing, and then brings an older
 * schema up to date if it is to be written. Games, hands and undone answers go in by immediate
 * transactions, which commit whole or are rolled back through abandon(). A file opened to be read
 * keeps its old schema, so the queries adapt to the version found. Values are bound and read by
 * position, so each SQL text and the code beside it must change together.
 */
#include "history/historystore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <sstream>

#include "history/historyfilekind.h"
#include "screen/eutitle.h"

namespace {

// Each step brings a file from the version before it to its own.
const char* const upgrades[historyschemaversion] = {
    // 1: the games, their hands, each hand's deals and moves.
    "CREATE TABLE games("
    " id INTEGER PRIMARY KEY, started TEXT NOT NULL, ended TEXT,"
    " seed INTEGER NOT NULL, random_state INTEGER NOT NULL, switches TEXT NOT NULL,"
    " max_points INTEGER NOT NULL, player TEXT NOT NULL,"
    " seat0 TEXT NOT NULL, seat1 TEXT NOT NULL, seat2 TEXT NOT NULL,"
    " score0 INTEGER NOT NULL DEFAULT 0, score1 INTEGER NOT NULL DEFAULT 0, winner INTEGER);"
    "CREATE TABLE hands("
    " id INTEGER PRIMARY KEY, game_id INTEGER NOT NULL REFERENCES games(id),"
    " number INTEGER NOT NULL, dealer INTEGER NOT NULL, trump INTEGER NOT NULL,"
    " maker INTEGER NOT NULL, alone INTEGER,"
    " tricks0 INTEGER NOT NULL, tricks1 INTEGER NOT NULL,"
    " points0 INTEGER NOT NULL, points1 INTEGER NOT NULL,"
    " score0 INTEGER NOT NULL, score1 INTEGER NOT NULL, answers TEXT NOT NULL,"
    " UNIQUE(game_id, number));"
    "CREATE TABLE deals("
    " hand_id INTEGER NOT NULL REFERENCES hands(id), number INTEGER NOT NULL,"
    " dealer INTEGER NOT NULL, turned_up INTEGER NOT NULL,"
    " seat0 TEXT NOT NULL, seat1 TEXT NOT NULL, seat2 TEXT NOT NULL, seat3 TEXT NOT NULL,"
    " PRIMARY KEY(hand_id, number));"
    "CREATE TABLE moves("
    " hand_id INTEGER NOT NULL REFERENCES hands(id), number INTEGER NOT NULL,"
    " kind TEXT NOT NULL, seat INTEGER, card INTEGER, suit INTEGER, round INTEGER,"
    " outcome INTEGER, trick INTEGER, leader INTEGER,"
    " PRIMARY KEY(hand_id, number));",
    // 2: the program that wrote each game, and statistics by name.
    "ALTER TABLE games ADD COLUMN program TEXT;"
    "CREATE INDEX games_by_player ON games(player);",
    // 3: the worth of each of the human's decisions, for the review.
    "ALTER TABLE hands ADD COLUMN reviewed INTEGER;"
    "CREATE TABLE decisions("
    " hand_id INTEGER NOT NULL REFERENCES hands(id), number INTEGER NOT NULL,"
    " kind TEXT NOT NULL, deal INTEGER NOT NULL, trick INTEGER NOT NULL,"
    " outcome INTEGER, suit INTEGER, card INTEGER, worth REAL NOT NULL,"
    " best_outcome INTEGER, best_suit INTEGER, best_card INTEGER, best_worth REAL NOT NULL,"
    " PRIMARY KEY(hand_id, number));",
    // 4: every answer of the human as it is given, so that a game cut off
    // can be resumed, and how often a game's answers were taken back.
    "ALTER TABLE games ADD COLUMN resumable INTEGER;"
    "ALTER TABLE games ADD COLUMN undos INTEGER NOT NULL DEFAULT 0;"
    "CREATE TABLE given_answers("
    " game_id INTEGER NOT NULL REFERENCES games(id), number INTEGER NOT NULL,"
    " hand INTEGER NOT NULL, choice INTEGER NOT NULL, offered INTEGER NOT NULL,"
    " random_state INTEGER NOT NULL, PRIMARY KEY(game_id, number));",
};

// The first schema that keeps the worth of decisions.
constexpr int weighedschema = 3;

// Indexed by MOVEKIND, so the order must follow the enum. The names themselves are stored in the
// file: one that is changed here no longer matches the rows already written.
const char* const movekinds[] = {"bid", "discard", "give", "play", "trick"};
// In the order of DECISIONKIND; partnercard, the fourth, is stored as "give".
const char* const decisionkinds[] = {"first round", "second round", "discard", "give", "play"};

// Prepared, bound by position from 1, finalized on leaving scope.
class Statement {
  public:
    // A failed prepare leaves a null statement. Binding to it does nothing and step() answers
    // SQLITE_ERROR, so callers need to check only the step.
    Statement(sqlite3* database, const char* sql) {
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) {
            statement = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(statement); }
    // A copy would finalize the same statement a second time.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ready() const { return statement != nullptr; }

    template <typename... VALUES> Statement& bind(const VALUES&... values) {
        // The fold over the comma runs from left to right, so the first value gets parameter 1.
        // The static type of each value picks its bindone(), and with it how "none" is kept.
        int index = 1;
        (bindone(index++, values), ...);
        return *this;
    }

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return statement == nullptr ? SQLITE_ERROR : sqlite3_step(statement); }

    // Columns count from 0, though parameters count from 1. These read the current row, so they
    // need a step() that gave SQLITE_ROW; NULL reads as 0.
    std::int64_t integer(int column) const { return sqlite3_column_int64(statement, column); }
    int small(int column) const { return sqlite3_column_int(statement, column); }
    double real(int column) const { return sqlite3_column_double(statement, column); }
    // -1 for NULL, the "none" of the game records.
    int orminus(int column) const {
        return sqlite3_column_type(statement, column) == SQLITE_NULL
                   ? -1
                   : sqlite3_column_int(statement, column);
    }
    // NULL reads as an empty string, which is how the ended column of an unfinished game comes
    // back as an empty ended.
    std::string text(int column) const {
        const unsigned char* value = sqlite3_column_text(statement, column);
        return value == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(value));
    }

  private:
    // SQLITE_TRANSIENT makes SQLite copy the text. Callers bind temporaries, such as the result of
    // cardlist(), that are gone before step() runs.
    void bindone(int index, const std::string& value) {
        sqlite3_bind_text(statement, index, value.c_str(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
    }
    // A null pointer is bound as NULL; writehand() relies on this for a game that has not ended.
    void bindone(int index, const char* value) {
        sqlite3_bind_text(statement, index, value, -1, SQLITE_TRANSIENT);
    }
    // Here -1 stays a number, unlike in the int overload. Ids, seeds and generator states must
    // come this way, since any of their bit patterns may be a real value.
    void bindone(int index, std::int64_t value) { sqlite3_bind_int64(statement, index, value); }
    void bindone(int index, double value) { sqlite3_bind_double(statement, index, value); }
    // A -1 ("none") is kept as NULL.
    void bindone(int index, int value) {
        // A NOT NULL column such as trump or maker therefore turns a -1 down, and the insert
        // fails.
        if (value == -1) {
            sqlite3_bind_null(statement, index);
        } else {
            sqlite3_bind_int(statement, index, value);
        }
    }

    sqlite3_stmt* statement = nullptr;
};

// The numbers separated by spaces, as the file keeps hands and answers.
std::string cardlist(const int* cards, int count) {
    // The cards 3, 17 and 0 give "3 17 0". A count of 0 gives an empty string, and no blank is
    // left at either end.
    std::string list;
    for (int n = 0; n < count; ++n) {
        if (n > 0) {
            list += ' ';
        }
        list += std::to_string(cards[n]);
    }
    return list;
}

// The numbers of a space-separated list, up to the first word that is not one.
std::vector<int> numbersin(const std::string& list) {
    // "3 17 x 5" gives 3 and 17: the failed read ends the loop. An empty list gives no numbers,
    // which is right for a hand without dialogs; readfivecards() checks the count where it
    // matters.
    std::vector<int> numbers;
    std::istringstream words(list);
    int number = 0;
    while (words >> number) {
        numbers.push_back(number);
    }
    return numbers;
}

// The schema version, or -1 when the file cannot be read.
int readversion(sqlite3* database) {
    // SQLite reports 0 for a database whose version was not set, so a new file starts at the first
    // upgrade step.
    Statement query(database, "PRAGMA user_version");
    return query.step() == SQLITE_ROW ? query.small(0) : -1;
}

// The application id, or -1 when the file cannot be read.
std::int64_t readapplicationid(sqlite3* database) {
    Statement query(database, "PRAGMA application_id");
    return query.step() == SQLITE_ROW ? static_cast<std::uint32_t>(query.small(0)) : -1;
}

// The path as a read-only URI; an immutable file is read without locks and
// without the files SQLite would otherwise make beside it.
std::string readonlyuri(const std::string& path, bool immutable) {
    std::string uri = "file:";
    // Taken as unsigned because isalnum() must not get a negative value, and because a byte above
    // 127 must print as two hex digits to fit the buffer below.
    for (unsigned char letter : path) {
        if (std::isalnum(letter) != 0 || std::strchr("/-._~", letter) != nullptr) {
            uri += static_cast<char>(letter);
        } else {
            // Room for the percent sign, two digits and the terminating zero. A blank becomes %20
            // and a question mark %3F; left as it is, the question mark would end the path and
            // begin the URI's parameters.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", letter);
            uri += escaped;
        }
    }
    return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

// The tables of a history written before the application id was set.
bool hasoldertables(sqlite3* database) {
    // The names are sorted in the inner query so that the joined text can be compared whole. Only
    // schemas 1 and 2 have just these four tables, as step 3 adds decisions.
    Statement tables(database, "SELECT group_concat(name) FROM (SELECT name FROM sqlite_master"
                               " WHERE type = 'table' ORDER BY name)");
    // Table names alone could belong to another program's database, so five columns of games must
    // be there as well.
    Statement columns(database, "SELECT count(*) FROM pragma_table_info('games') WHERE name IN"
                                " ('seed', 'random_state', 'switches', 'max_points', 'player')");
    int version = readversion(database);
    return version >= 1 && version <= historyschemaversion && tables.step() == SQLITE_ROW &&
           tables.text(0) == "deals,games,hands,moves" && columns.step() == SQLITE_ROW &&
           columns.small(0) == 5;
}

// Removes a file SQLite worked on and the files it keeps beside one.
void removewithjournals(const std::string& file) {
    // The empty suffix stands for the file itself. Some of the four need not exist, so the result
    // of unlink() is not looked at.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        unlink((file + suffix).c_str());
    }
}

// The kind of move a stored name stands for; an unknown name reads as a trick.
MOVEKIND kindnamed(const std::string& name) {
    // The position of the name is the enum's value: "give" is at 2, which is MOVEKIND::give.
    for (std::size_t n = 0; n < std::size(movekinds); ++n) {
        if (name == movekinds[n]) {
            return static_cast<MOVEKIND>(n);
        }
    }
    return MOVEKIND::trick;
}

// Turns a stored name back into its kind by its position in decisionkinds; a name not found there
// reads as play.
DECISIONKIND decisionnamed(const std::string& name) {
    for (std::size_t n = 0; n < std::size(decisionkinds); ++n) {
        if (name == decisionkinds[n]) {
            return static_cast<DECISIONKIND>(n);
        }
    }
    return DECISIONKIND::play;
}

} // namespace

HistoryStore::~HistoryStore() {
    close();
}

// SQLite does not always keep the system's reason for a failed write (a
// file grown past its limit, a full disk); errno still holds it then.
bool HistoryStore::fail(const std::string& what) {
    // Copied before anything else, since the string work and the SQLite calls below may change
    // errno.
    int lastsystemerror = errno;
    problem = path + ": " + what;
    // Without an open database there is no SQLite error to add, and the message is the path and
    // what alone.
    int code = database == nullptr ? SQLITE_OK : sqlite3_errcode(database);
    if (code != SQLITE_OK) {
        problem += ": ";
        problem += sqlite3_errmsg(database);
        int system = sqlite3_system_errno(database);
        system = system != 0 ? system : lastsystemerror;
        // The system's reason is added only for errors that come from the system. After a lock or
        // a broken constraint, errno may hold something left from an unrelated call.
        if (system != 0 &&
            (code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN)) {
            problem += std::string(" (") + std::strerror(system) + ")";
        }
    }
    return false;
}

// Sets refusal as well as the message, so that a caller can tell a file that is no usable history
// from one that is missing or cannot be reached; loadresume() words its answer by it.
bool HistoryStore::refuse(const std::string& why) {
    problem = path + " " + why;
    refusal = true;
    return false;
}

// For a failure inside a transaction. The message is made before the ROLLBACK, because that
// statement would replace the connection's error with its own result.
bool HistoryStore::abandon(const std::string& what) {
    fail(what);
    execute("ROLLBACK");
    return false;
}

bool HistoryStore::execute(const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Looks into the file through a connection of its own, read only, and leaves the database member
// alone. Any failure to open or read counts as not being an older history.
bool HistoryStore::holdsolderhistory(bool walbeside) {
    sqlite3* look = nullptr;
    bool older = false;
    // Without its -wal and -shm beside it the file alone holds the
    // database, and is read as immutable so that nothing is made beside it.
    std::string uri = readonlyuri(path, !walbeside);
    // SQLITE_OPEN_URI is needed for the "file:" form and its parameters to be understood.
    if (sqlite3_open_v2(uri.c_str(), &look, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        sqlite3_busy_timeout(look, historylockwait);
        std::int64_t id = readapplicationid(look);
        // The application id is asked for again although admit() has seen the file: SQLite reads
        // through the -wal, where a newer first page may still be waiting.
        older = id == historyapplicationid || (id == 0 && hasoldertables(look));
    }
    // SQLite may hand out a connection even when opening fails, so it is closed either way;
    // closing null does nothing.
    sqlite3_close(look);
    return older;
}

// Built under a name of its own and put in place whole, so that a failure
// or a kill never leaves a half-made or empty history at the path.
bool HistoryStore::create(bool replaceempty) {
    // In the same folder as the history, since neither rename() nor link() works across file
    // systems.
    std::string temporary = path + ".new-XXXXXX";
    // mkstemp() writes the chosen letters over the X's in place, so temporary holds the real name
    // from here on. Its empty file is a valid empty database to SQLite.
    int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        return fail(std::string("cannot make the history: ") + std::strerror(errno));
    }
    ::close(descriptor);
    // The database member stands for the temporary file during this step, so that upgrade() and
    // execute() work on it. From version 0 every upgrade step runs, and the file gets its
    // application id.
    bool made =
        sqlite3_open_v2(temporary.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
            ? upgrade(0, false) &&
                  (execute("PRAGMA journal_mode=WAL") || fail("cannot make the history"))
            : fail("cannot make the history");
    // Closed before the file gets its final name: the last connection to close moves what is in
    // the -wal into the file, which must be complete by itself when it is linked or renamed.
    close();
    // A link never replaces a history another game made in the meantime.
    if (made && !(replaceempty ? rename(temporary.c_str(), path.c_str()) == 0
                               : link(temporary.c_str(), path.c_str()) == 0 || errno == EEXIST)) {
        made = fail(std::string("cannot make the history: ") + std::strerror(errno));
    }
    // After link() the history lives on under its own path and only the second name goes. After
    // rename() the name is gone already, and after a failure this clears the remains.
    removewithjournals(temporary);
    return made;
}

// Decides whether the file at path may be opened, and makes it first when writing to a missing or
// empty one. It leaves no connection open; open() makes the lasting one.
bool HistoryStore::admit(ACCESS access) {
    std::string impossible = historypathproblem(path);
    if (!impossible.empty()) {
        problem = impossible;
        refusal = true;
        return false;
    }
    HISTORYFILEINFO info = inspecthistoryfile(path);
    bool absent = info.kind == FILEKIND::missing || info.kind == FILEKIND::empty;
    if (access == ACCESS::write && absent) {
        // An empty file is already at the path, so link() would fail there and create() must
        // rename over it. For a missing file, link() lets a history that appeared meanwhile win.
        if (!create(info.kind == FILEKIND::empty)) {
            return false;
        }
        // Inspected afresh, because the file now at the path may be one that another game put
        // there first.
        info = inspecthistoryfile(path);
    }
    switch (info.kind) {
    case FILEKIND::missing:
    case FILEKIND::empty:
        // Not a refusal: a reader may take this as there being no games yet.
        return fail("no history has been kept here");
    case FILEKIND::unreachable:
        return fail("cannot open the history: " + info.what);
    case FILEKIND::notregular:
        return refuse("is " + info.what + ", not a regular file");
    case FILEKIND::notdatabase:
        return refuse("is not a Euchre history file");
    case FILEKIND::database:
        break;
    }
    // The mark settles it, whatever the schema; open() deals with a version that is too new.
    if (info.applicationid == historyapplicationid) {
        return true;
    }
    // An unmarked file is looked into only when it may be an earlier history.
    bool mayholdhistory =
        info.applicationid == 0 &&
        (info.walbeside || (info.schemaversion >= 1 && info.schemaversion <= historyschemaversion));
    // An unmarked file with version 0 and no -wal is refused without being opened. With a -wal
    // beside it the version in the file may be out of date, so it is looked into whatever that
    // number is.
    return (mayholdhistory && holdsolderhistory(info.walbeside)) ||
           refuse("is not a Euchre history file");
}

// Opens the file in place of the one open before. On failure no connection is left and problem
// says why; on success schema, device and inode describe the file for the later calls.
bool HistoryStore::open(const std::string& file, ACCESS access) {
    close();
    // Set before admit(), which works on path, as do the messages of fail() and refuse().
    path = file;
    problem.clear();
    refusal = false;
    if (!admit(access)) {
        return false;
    }
    // Without SQLITE_OPEN_CREATE, a file that vanishes after admit() gives an error here instead
    // of a new database without tables.
    int flags = access == ACCESS::write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (sqlite3_open_v2(file.c_str(), &database, flags, nullptr) != SQLITE_OK) {
        // fail() comes before close(), here and below, as it takes SQLite's message from the
        // connection that close() gives up.
        fail("cannot open the history");
        close();
        return false;
    }
    // Another game writing its hand holds the file only for a moment.
    sqlite3_busy_timeout(database, historylockwait);
    // A game only appends its hands and reads a few rows back, so a small
    // page cache serves it; the default one would keep growing with the
    // file for the first few thousand games of a long session.
    execute("PRAGMA cache_size=-256");
    int version = readversion(database);
    if (version < 0) {
        fail("cannot read the history");
        close();
        return false;
    }
    schema = version;
    // Checked before the journal mode or anything else is written, so that a newer file stays as
    // it was.
    if (version > historyschemaversion) {
        refuse("was written by a newer euchre (schema " + std::to_string(version) +
               ") and is left as it is");
        close();
        return false;
    }
    // An older history can have the current version and still lack the mark, so upgrade() is told
    // of both.
    bool marked = readapplicationid(database) == historyapplicationid;
    if (access == ACCESS::write) {
        // With a write-ahead log, readers can go on while a game writes its hand. NORMAL then
        // spares a disk sync at each commit: a power cut may cost the last hands, but does not
        // damage the file.
        bool prepared = execute("PRAGMA journal_mode=WAL") && execute("PRAGMA synchronous=NORMAL")
                            ? upgrade(version, marked)
                            : fail("cannot prepare the history");
        if (!prepared) {
            close();
            return false;
        }
        // Raised only after the upgrade is committed. When reading, schema stays at the version
        // found, and gamequery() leaves out the columns such a file lacks.
        schema = historyschemaversion;
    }
    // Remembers which file was opened, so that inplace() can notice when the path comes to name
    // another.
    struct stat status {};
    if (stat(file.c_str(), &status) == 0) {
        device = status.st_dev;
        inode = status.st_ino;
    }
    return true;
}

void HistoryStore::close() {
    // sqlite3_close() does not close a connection that still has statements. The Statement objects
    // live inside single calls and are finalized by then; one kept longer would hold the file
    // open. The null lets the destructor follow an earlier close().
    if (database != nullptr) {
        sqlite3_close(database);
        database = nullptr;
    }
}

// A deleted or replaced file would go on taking rows through the open connection, where nobody
// could find them by its path. HistoryPending::write() asks this first and opens the path again
// when the answer is false.
bool HistoryStore::inplace() const {
    struct stat status {};
    return database != nullptr && stat(path.c_str(), &status) == 0 && status.st_dev == device &&
           status.st_ino == inode;
}

// Replaces the wait set by open(), and lasts until the next open() sets historylockwait again.
void HistoryStore::waitforlocks(int milliseconds) {
    if (database != nullptr) {
        sqlite3_busy_timeout(database, milliseconds);
    }
}

// The version is read again inside the transaction: a second game may have
// upgraded the file in the meantime.
bool HistoryStore::upgrade(int version, bool marked) {
    if (version == historyschemaversion && marked) {
        return true;
    }
    // IMMEDIATE takes the write lock at once, so no other game can upgrade between the version
    // read below and the steps. If it fails there is no transaction yet, hence fail() and not
    // abandon().
    if (!execute("BEGIN IMMEDIATE")) {
        return fail("cannot prepare the history");
    }
    int current = readversion(database);
    if (current < 0 || current > historyschemaversion) {
        return abandon("cannot prepare the history");
    }
    // upgrades[n] leads from version n to n + 1: a file at version 2 runs upgrades[2] and then
    // upgrades[3]. A current file that only lacks its mark runs none.
    for (int step = current; step < historyschemaversion; ++step) {
        if (!execute(upgrades[step])) {
            return abandon("cannot prepare the history");
        }
    }
    // Both numbers are set inside the transaction, so the version can never be ahead of the tables
    // or behind them.
    std::string mark = "PRAGMA user_version=" + std::to_string(historyschemaversion) +
                       "; PRAGMA application_id=" + std::to_string(historyapplicationid);
    if (!execute(mark.c_str()) || !execute("COMMIT")) {
        return abandon("cannot prepare the history");
    }
    return true;
}

// Writes the hand's row and then its deals, moves and decisions. It needs a game id that is in the
// file and the transaction of writehand(), which makes the message and takes back the rows already
// written when this returns false.
bool HistoryStore::inserthand(const HISTORYGAME& game, const HISTORYHAND& hand) {
    std::string answers = cardlist(hand.answers.data(), static_cast<int>(hand.answers.size()));
    Statement handrow(database,
                      "INSERT INTO hands(game_id, number, dealer, trump, maker, alone, tricks0,"
                      " tricks1, points0, points1, score0, score1, answers, reviewed)"
                      " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // The order follows the column list above. A hand nobody played alone has alone at -1, which
    // is stored as NULL.
    handrow.bind(game.id, hand.number, hand.dealer, hand.trump, hand.maker, hand.alone,
                 hand.tricks[0], hand.tricks[1], hand.points[0], hand.points[1], hand.score[0],
                 hand.score[1], answers, hand.reviewed ? 1 : 0);
    if (handrow.step() != SQLITE_DONE) {
        return false;
    }
    // Read before the rows below go in, as each further insert changes the last row id.
    std::int64_t handid = sqlite3_last_insert_rowid(database);
    for (std::size_t n = 0; n < hand.deals.size(); ++n) {
        const HISTORYDEAL& deal = hand.deals[n];
        // No columns are named, so there must be one value for each column, in the table's order;
        // a column added to deals must be added here too. The same holds for moves and decisions.
        Statement row(database, "INSERT INTO deals VALUES(?,?,?,?,?,?,?,?)");
        row.bind(handid, static_cast<int>(n), deal.dealer, deal.turnedup,
                 cardlist(deal.hands[0], 5), cardlist(deal.hands[1], 5), cardlist(deal.hands[2], 5),
                 cardlist(deal.hands[3], 5));
        if (row.step() != SQLITE_DONE) {
            return false;
        }
    }
    for (std::size_t n = 0; n < hand.moves.size(); ++n) {
        const HISTORYMOVE& move = hand.moves[n];
        Statement row(database, "INSERT INTO moves VALUES(?,?,?,?,?,?,?,?,?,?)");
        // Numbered from 0 in the order played, which readhands() sorts by. Fields that do not
        // apply hold -1 and become NULL.
        row.bind(handid, static_cast<int>(n), movekinds[static_cast<int>(move.kind)], move.seat,
                 move.card, move.suit, move.round, move.outcome, move.trick, move.leader);
        if (row.step() != SQLITE_DONE) {
            return false;
        }
    }
    return insertdecisions(handid, hand);
}

// Part of the transaction of writehand(), like inserthand(). A hand without decisions writes
// nothing and succeeds.
bool HistoryStore::insertdecisions(std::int64_t handid, const HISTORYHAND& hand) {
    for (std::size_t n = 0; n < hand.decisions.size(); ++n) {
        const HISTORYDECISION& d = hand.decisions[n];
        Statement row(database, "INSERT INTO decisions VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)");
        // Here -1 means none for outcome, suit and card, but a worth of -1 is a real loss of a
        // point: as a double it is stored as the number.
        row.bind(handid, static_cast<int>(n), decisionkinds[static_cast<int>(d.kind)], d.deal,
                 d.trick, d.outcome, d.suit, d.card, d.worth, d.bestoutcome, d.bestsuit, d.bestcard,
                 d.bestworth);
        if (row.step() != SQLITE_DONE) {
            return false;
        }
    }
    return true;
}

// Adds the game's row and gives game its id. The score columns start at 0 while ended and winner
// start as NULL; writehand() fills them in with each hand.
bool HistoryStore::insertgame(HISTORYGAME* game) {
    Statement row(database, "INSERT INTO games(started, seed, random_state, switches, max_points,"
                            " player, seat0, seat1, seat2, program, resumable, undos)"
                            " VALUES(?,?,?,?,?,?,?,?,?,?,1,?)");
    // The seed is widened because 4294967295 passed as an int would be -1 and end up as NULL. The
    // generator state keeps its 64 bits through the signed cast, and readgamerow() casts it back.
    // The player, seat 3, has a column of its own.
    row.bind(game->started, static_cast<std::int64_t>(game->seed),
             static_cast<std::int64_t>(game->randomstate), game->switches, game->maxpoints,
             game->names[3], game->names[0], game->names[1], game->names[2], programversion,
             game->undos);
    if (row.step() != SQLITE_DONE) {
        return false;
    }
    game->id = sqlite3_last_insert_rowid(database);
    game->resumable = true;
    return true;
}

// Writes the game's row before its first hand, so that answers have a game to belong to. The hands
// then find the id set and add no second row.
bool HistoryStore::begingame(HISTORYGAME* game) {
    if (database == nullptr) {
        return false;
    }
    if (!execute("BEGIN IMMEDIATE")) {
        return fail("cannot write the game");
    }
    if (insertgame(game) && execute("COMMIT")) {
        return true;
    }
    // insertgame() may have set the id before the COMMIT failed. The row is rolled back, and an id
    // left standing would make writehand() add hands to a game that is not there.
    game->id = 0;
    return abandon("cannot write the game");
}

bool HistoryStore::writeanswer(std::int64_t game, int number, const HISTORYANSWER& answer) {
    if (database == nullptr) {
        return false;
    }
    // A single insert outside a transaction commits by itself, so the answer is kept as soon as
    // this returns true. The numbers must run on from 0 without a gap, or readanswers() turns the
    // game down; a number used twice breaks the primary key.
    Statement row(database, "INSERT INTO given_answers VALUES(?,?,?,?,?,?)");
    row.bind(game, number, answer.hand, answer.choice, answer.offered,
             static_cast<std::int64_t>(answer.random));
    return row.step() == SQLITE_DONE || fail("cannot write the answer");
}

// Takes back the answers from number on: of the answers 0 to 6, number 4 leaves 0 to 3.
bool HistoryStore::forgetanswers(std::int64_t game, int number) {
    if (database == nullptr) {
        return false;
    }
    if (!execute("BEGIN IMMEDIATE")) {
        return fail("cannot take the answer back");
    }
    Statement forget(database, "DELETE FROM given_answers WHERE game_id = ? AND number >= ?");
    forget.bind(game, number);
    // Counts one undo for each call, however many answers it removed. It shares the transaction,
    // so answers cannot vanish without being counted.
    Statement count(database, "UPDATE games SET undos = undos + 1 WHERE id = ?");
    count.bind(game);
    if (forget.step() == SQLITE_DONE && count.step() == SQLITE_DONE && execute("COMMIT")) {
        return true;
    }
    return abandon("cannot take the answer back");
}

bool HistoryStore::readanswers(std::int64_t game, std::vector<HISTORYANSWER>* answers) {
    answers->clear();
    // Such a file has no table of given answers to ask; an empty list is then the true result, not
    // an error.
    if (!keepsanswers()) {
        return true;
    }
    Statement rows(database, "SELECT number, hand, choice, offered, random_state"
                             " FROM given_answers WHERE game_id = ? ORDER BY number");
    rows.bind(game);
    int status;
    while ((status = rows.step()) == SQLITE_ROW) {
        // The row's number must equal how many were read before it. With 0, 1 and 3 stored, the
        // third row brings 3 where 2 is due, and a game resumed with a missing answer would take a
        // different course.
        if (rows.small(0) != static_cast<int>(answers->size())) {
            return fail("the answers of game " + std::to_string(game) + " are incomplete");
        }
        answers->push_back({rows.small(1), rows.small(2), rows.small(3),
                            static_cast<std::uint64_t>(rows.integer(4))});
    }
    return status == SQLITE_DONE ? true : fail("cannot read the answers");
}

bool HistoryStore::latestunfinished(std::int64_t* id) {
    *id = 0;
    if (!keepsanswers()) {
        return true;
    }
    // Ids grow with each new game, so the highest is the latest. Games from before the answers
    // were kept have NULL in resumable and do not match.
    Statement row(database, "SELECT id FROM games WHERE ended IS NULL AND resumable = 1"
                            " ORDER BY id DESC LIMIT 1");
    int status = row.step();
    *id = status == SQLITE_ROW ? row.integer(0) : 0;
    // No row is a success too; the id of 0 says that there is none.
    return status == SQLITE_ROW || status == SQLITE_DONE ? true : fail("cannot read the games");
}

// Writes one hand and the game's standing after it in a single transaction, so that the score in
// games cannot differ from the hands stored. The UNIQUE rule on game and number makes a hand
// written twice fail.
bool HistoryStore::writehand(HISTORYGAME* game, const HISTORYHAND& hand) {
    if (database == nullptr) {
        return false;
    }
    if (!execute("BEGIN IMMEDIATE")) {
        return fail("cannot write the hand");
    }
    // A game without a row gets it here, with its first hand, and both are kept or neither.
    bool newgame = game->id == 0;
    bool written = !newgame || insertgame(game);
    written = written && inserthand(*game, hand);
    if (written) {
        Statement row(
            database,
            "UPDATE games SET score0 = ?, score1 = ?, ended = ?, winner = ? WHERE id = ?");
        // NULL in ended marks the game as unfinished, which latestunfinished() and the statistics
        // look for; an empty text would pass for an end. A winner of -1 becomes NULL as well.
        row.bind(game->score[0], game->score[1],
                 game->ended.empty() ? nullptr : game->ended.c_str(), game->winner, game->id);
        written = row.step() == SQLITE_DONE;
    }
    if (written && execute("COMMIT")) {
        return true;
    }
    // The new row is rolled back, so the id goes too, and a later try inserts the game again.
    if (newgame) {
        game->id = 0;
    }
    return abandon("cannot write the hand");
}

namespace {

// How many decisions were weighed, how many came near the best, and their
// total cost, a decision's cost never below nothing.
std::vector<std::string> accuracyfigures() {
    // With a best worth of 1.2, a choice worth 1.17 costs 0.03 and is accurate at the limit of
    // 0.05, while one worth 0.9 costs 0.3 and is not. Worth above the best counts as 0, so it
    // cannot make up for other errors.
    const std::string cost = "max(decisions.best_worth - decisions.worth, 0)";
    // A comparison is 1 or 0 in SQLite, so its sum is a count. The sum of no rows is NULL, which
    // coalesce turns into 0.
    return {"count(*)", "coalesce(sum(" + cost + " < " + std::to_string(ACCURACY::near) + "), 0)",
            "coalesce(sum(" + cost + "), 0)"};
}

// The game's columns; a file of an older schema, read as it is, has no
// decisions and no answers kept as given.
std::string gamecolumns(bool weighed, bool answers) {
    // The result has 20 columns in the same order for every schema, with zeros in place of what is
    // missing, because readgamerow() reads them by number.
    std::string columns =
        "SELECT id, started, ended, seed, random_state, switches, max_points, player, seat0, seat1,"
        " seat2, score0, score1, winner, (SELECT count(*) FROM hands WHERE game_id = games.id)";
    if (!weighed) {
        columns += ", 0, 0, 0";
    } else {
        // Subqueries and not a join, so that a game without decisions still gives its one row.
        for (const std::string& figure : accuracyfigures()) {
            columns += ", (SELECT " + figure +
                       " FROM decisions JOIN hands ON hands.id = decisions.hand_id"
                       " WHERE hands.game_id = games.id)";
        }
    }
    // Rows written before the column was added hold NULL in resumable, which reads as not
    // resumable.
    return columns + (answers ? ", coalesce(resumable, 0), undos" : ", 0, 0") + " FROM games";
}

// Fills the game from a row of gamecolumns, without its hands.
void readgamerow(const Statement& row, HISTORYGAME* game) {
    game->id = row.integer(0);
    game->started = row.text(1);
    game->ended = row.text(2);
    game->seed = static_cast<std::uint32_t>(row.integer(3));
    game->randomstate = static_cast<std::uint64_t>(row.integer(4));
    game->switches = row.text(5);
    game->maxpoints = row.small(6);
    // Undoes the order of the columns: the player comes first at 7 and belongs to seat 3, while
    // seats 0 to 2 follow at 8 to 10.
    game->names[3] = row.text(7);
    for (int seat = 0; seat < 3; ++seat) {
        game->names[seat] = row.text(8 + seat);
    }
    game->score[0] = row.small(11);
    game->score[1] = row.small(12);
    game->winner = row.orminus(13);
    game->handcount = row.small(14);
    game->accuracy.decisions = row.small(15);
    game->accuracy.accurate = row.small(16);
    game->accuracy.cost = row.real(17);
    game->resumable = row.small(18) != 0;
    game->undos = row.small(19);
}

// A move from a row of the moves table, NULL fields as -1.
HISTORYMOVE readmoverow(const Statement& row) {
    HISTORYMOVE move{};
    move.kind = kindnamed(row.text(0));
    move.seat = row.orminus(1);
    move.card = row.orminus(2);
    move.suit = row.orminus(3);
    move.round = row.orminus(4);
    move.outcome = row.orminus(5);
    move.trick = row.orminus(6);
    move.leader = row.orminus(7);
    return move;
}

// Reads a stored hand; false unless it holds exactly five cards.
bool readfivecards(const std::string& list, int* cards) {
    std::vector<int> numbers = numbersin(list);
    // Checked before the copy, since cards has room for five. "1 2 3 4" or a list with a word in
    // it returns false and leaves cards as it was.
    if (numbers.size() != 5) {
        return false;
    }
    std::copy(numbers.begin(), numbers.end(), cards);
    return true;
}

} // namespace

std::string HistoryStore::gamequery() const {
    return gamecolumns(schema >= weighedschema, keepsanswers());
}

bool HistoryStore::readhands(HISTORYGAME* game) {
    // A file of an older schema, opened to be read, has no worths.
    bool weighed = readversion(database) >= weighedschema;
    // NULL takes the place of a missing reviewed column, so it is still number 13 and reads as not
    // reviewed.
    std::string sql = std::string("SELECT id, number, dealer, trump, maker, alone, tricks0,"
                                  " tricks1, points0, points1, score0, score1, answers, ") +
                      (weighed ? "reviewed" : "NULL") +
                      " FROM hands WHERE game_id = ? ORDER BY number";
    Statement hands(database, sql.c_str());
    hands.bind(game->id);
    int status;
    while ((status = hands.step()) == SQLITE_ROW) {
        HISTORYHAND hand;
        std::int64_t handid = hands.integer(0);
        hand.number = hands.small(1);
        hand.dealer = hands.small(2);
        hand.trump = hands.small(3);
        hand.maker = hands.small(4);
        hand.alone = hands.orminus(5);
        // The columns lie in pairs, one for each team: tricks at 6 and 7, points at 8 and 9, the
        // score at 10 and 11.
        for (int team = 0; team < 2; ++team) {
            hand.tricks[team] = hands.small(6 + team);
            hand.points[team] = hands.small(8 + team);
            hand.score[team] = hands.small(10 + team);
        }
        hand.answers = numbersin(hands.text(12));
        hand.reviewed = hands.orminus(13) == 1;

        Statement deals(database, "SELECT dealer, turned_up, seat0, seat1, seat2, seat3"
                                  " FROM deals WHERE hand_id = ? ORDER BY number");
        deals.bind(handid);
        while (deals.step() == SQLITE_ROW) {
            HISTORYDEAL deal{};
            deal.dealer = deals.small(0);
            deal.turnedup = deals.small(1);
            for (int seat = 0; seat < 4; ++seat) {
                if (!readfivecards(deals.text(2 + seat), deal.hands[seat])) {
                    return fail("a deal of game " + std::to_string(game->id) + " is damaged");
                }
            }
            hand.deals.push_back(deal);
        }
        Statement moves(database, "SELECT kind, seat, card, suit, round, outcome, trick, leader"
                                  " FROM moves WHERE hand_id = ? ORDER BY number");
        moves.bind(handid);
        while (moves.step() == SQLITE_ROW) {
            hand.moves.push_back(readmoverow(moves));
        }
        // An older file has no decisions table, and asking for it would fail the whole read.
        if (weighed && !readdecisions(handid, &hand)) {
            return fail("cannot read the hands");
        }
        game->hands.push_back(std::move(hand));
    }
    return status == SQLITE_DONE ? true : fail("cannot read the hands");
}

// Appends the hand's decisions in their stored order. It leaves the message to readhands().
bool HistoryStore::readdecisions(std::int64_t handid, HISTORYHAND* hand) {
    Statement rows(database, "SELECT kind, deal, trick, outcome, suit, card, worth, best_outcome,"
                             " best_suit, best_card, best_worth FROM decisions WHERE hand_id = ?"
                             " ORDER BY number");
    rows.bind(handid);
    int status;
    while ((status = rows.step()) == SQLITE_ROW) {
        HISTORYDECISION d;
        d.kind = decisionnamed(rows.text(0));
        d.deal = rows.small(1);
        d.trick = rows.small(2);
        d.outcome = rows.orminus(3);
        d.suit = rows.orminus(4);
        d.card = rows.orminus(5);
        d.worth = rows.real(6);
        d.bestoutcome = rows.orminus(7);
        d.bestsuit = rows.orminus(8);
        d.bestcard = rows.orminus(9);
        d.bestworth = rows.real(10);
        hand->decisions.push_back(d);
    }
    return status == SQLITE_DONE;
}

bool HistoryStore::readgame(std::int64_t id, HISTORYGAME* game) {
    // Cleared so that false with an empty problem can mean that there is no such game;
    // loadresume() and loadreplay() tell that from an error by it.
    problem.clear();
    std::string sql = gamequery() + " WHERE id = ?";
    Statement row(database, sql.c_str());
    row.bind(id);
    int status = row.step();
    if (status == SQLITE_DONE) {
        return false;
    }
    if (status != SQLITE_ROW) {
        return fail("cannot read game " + std::to_string(id));
    }
    *game = HISTORYGAME{};
    // The row comes first, since readhands() looks the hands up by the id it fills in.
    readgamerow(row, game);
    return readhands(game);
}

// Appends the latest games to the list, newest first. Their hands are not read; handcount and
// accuracy come from the row itself.
bool HistoryStore::recentgames(int limit, std::vector<HISTORYGAME>* games) {
    std::string sql = gamequery() + " ORDER BY id DESC LIMIT ?";
    Statement row(database, sql.c_str());
    row.bind(limit);
    int status;
    while ((status = row.step()) == SQLITE_ROW) {
        HISTORYGAME game;
        readgamerow(row, &game);
        games->push_back(std::move(game));
    }
    return status == SQLITE_DONE ? true : fail("cannot read the games");
}

// The player sits in seat 3, so the player's team is team 1.
bool HistoryStore::statistics(const std::string& name, HISTORYSTATS* stats) {
    *stats = HISTORYSTATS{};
    // Counts finished games only. A winner of NULL makes the comparison NULL, which sum passes
    // over.
    Statement games(database, "SELECT count(*), coalesce(sum(winner = 1), 0) FROM games"
                              " WHERE player = ? AND ended IS NOT NULL");
    games.bind(name);
    if (games.step() != SQLITE_ROW) {
        return fail("cannot read the statistics");
    }
    stats->games = games.small(0);
    stats->won = games.small(1);
    // An older file has no undos column; the two figures about undo then stay at 0.
    if (!keepsanswers()) {
        return statisticsofhands(name, stats);
    }
    // These games are also among the totals above, not apart from them.
    Statement undone(database, "SELECT count(*), coalesce(sum(winner = 1), 0) FROM games"
                               " WHERE player = ? AND ended IS NOT NULL AND undos > 0");
    undone.bind(name);
    if (undone.step() != SQLITE_ROW) {
        return fail("cannot read the statistics");
    }
    stats->undogames = undone.small(0);
    stats->undowon = undone.small(1);
    return statisticsofhands(name, stats);
}

bool HistoryStore::statisticsofhands(const std::string& name, HISTORYSTATS* stats) {
    // Counts every stored hand, those of unfinished games included. Seats 1 and 3 are the player's
    // team, so an odd maker is theirs: maker 3 with 2 tricks for team 1 counts as made and as
    // euchred. A lone hand counts when seat 3 played it, as a march with all five tricks.
    Statement hands(
        database,
        "SELECT count(*), coalesce(sum(points1), 0),"
        " coalesce(sum(maker % 2 = 1), 0), coalesce(sum(maker % 2 = 1 AND tricks1 < 3), 0),"
        " coalesce(sum(maker % 2 = 0), 0), coalesce(sum(maker % 2 = 0 AND tricks0 < 3), 0),"
        " coalesce(sum(alone = 3), 0), coalesce(sum(alone = 3 AND tricks1 = 5), 0),"
        " coalesce(sum(trump = 4), 0), coalesce(sum(trump = 4 AND maker % 2 = 1), 0)"
        " FROM hands JOIN games ON games.id = hands.game_id WHERE games.player = ?");
    hands.bind(name);
    if (hands.step() != SQLITE_ROW) {
        return fail("cannot read the statistics");
    }
    // In the order of the ten columns above; a figure added to one must go at the same place in
    // the other.
    int* figures[] = {&stats->hands,       &stats->points,      &stats->teammade,
                      &stats->teameuchred, &stats->othersmade,  &stats->otherseuchred,
                      &stats->lonetried,   &stats->lonemarched, &stats->notrumphands,
                      &stats->teamnotrump};
    for (int n = 0; n < 10; ++n) {
        *figures[n] = hands.small(n);
    }
    return levelstatistics(name, stats) && accuracystatistics(name, stats);
}

bool HistoryStore::accuracystatistics(const std::string& name, HISTORYSTATS* stats) {
    // There is no decisions table to ask before this schema, so both accuracies stay at zero
    // decisions.
    if (readversion(database) < weighedschema) {
        return true;
    }
    std::vector<std::string> figures = accuracyfigures();
    const std::string columns = figures[0] + ", " + figures[1] + ", " + figures[2];
    const std::string joined = " FROM decisions JOIN hands ON hands.id = decisions.hand_id"
                               " JOIN games ON games.id = hands.game_id WHERE games.player = ?";
    const std::string all = "SELECT " + columns + joined;
    // The last game here is the latest one with a weighed decision, which may be older than the
    // last one played. If there is none, max gives NULL, no row matches and the figures are 0.
    const std::string last = all + " AND games.id = (SELECT max(games.id)" + joined + ")";
    ACCURACY* figuresof[] = {&stats->accuracy, &stats->lastgame};
    const std::string* queries[] = {&all, &last};
    for (int n = 0; n < 2; ++n) {
        Statement row(database, queries[n]->c_str());
        // The second query has the name in it twice. For the first, SQLite turns the extra value
        // down without effect, so one call serves both.
        row.bind(name, name);
        if (row.step() != SQLITE_ROW) {
            return fail("cannot read the statistics");
        }
        figuresof[n]->decisions = row.small(0);
        figuresof[n]->accurate = row.small(1);
        figuresof[n]->cost = row.real(2);
    }
    return true;
}

// A game is an expert one with /expert (in any letter case) among its
// switches. Both levels are summed in one pass over the rows rather than
// grouped: a GROUP BY on the computed level sorts every row first, which
// takes memory that grows with the history until it spills to disk.
bool HistoryStore::levelstatistics(const std::string& name, HISTORYSTATS* stats) {
    // The blanks added at both ends let the pattern match a whole word wherever it stands:
    // "/Expert" becomes " /expert " and matches, while "/experts" does not.
    Statement games(database,
                    "SELECT coalesce(sum(NOT expert), 0),"
                    " coalesce(sum(NOT expert AND winner = 1), 0),"
                    " coalesce(sum(expert), 0), coalesce(sum(expert AND winner = 1), 0)"
                    " FROM (SELECT (' ' || lower(switches) || ' ') LIKE '% /expert %'"
                    " AS expert, winner FROM games WHERE player = ? AND ended IS NOT NULL)");
    games.bind(name);
    if (games.step() != SQLITE_ROW) {
        return fail("cannot read the statistics");
    }
    // Unlike the games above, the hands of unfinished games count here too.
    Statement hands(database,
                    "SELECT coalesce(sum(NOT expert), 0),"
                    " coalesce(sum(CASE WHEN expert THEN 0 ELSE points1 END), 0),"
                    " coalesce(sum(expert), 0),"
                    " coalesce(sum(CASE WHEN expert THEN points1 ELSE 0 END), 0)"
                    " FROM (SELECT (' ' || lower(games.switches) || ' ') LIKE '% /expert %'"
                    " AS expert, hands.points1 AS points1"
                    " FROM hands JOIN games ON games.id = hands.game_id WHERE games.player = ?)");
    hands.bind(name);
    if (hands.step() != SQLITE_ROW) {
        return fail("cannot read the statistics");
    }
    // Level 0 is play without /expert and level 1 with it: level 1 takes its figures from columns
    // 2 and 3.
    for (int level = 0; level < 2; ++level) {
        stats->levels[level].games = games.small(2 * level);
        stats->levels[level].won = games.small(2 * level + 1);
        stats->levels[level].hands = hands.small(2 * level);
        stats->levels[level].points = hands.small(2 * level + 1);
    }
    return true;
}

// Gives the player of the newest game. A history without games is a success as well and leaves
// name as it was.
bool HistoryStore::lastplayer(std::string* name) {
    Statement row(database, "SELECT player FROM games ORDER BY id DESC LIMIT 1");
    int status = row.step();
    if (status == SQLITE_ROW) {
        *name = row.text(0);
    }
    return status == SQLITE_ROW || status == SQLITE_DONE ? true : fail("cannot read the games");
}
