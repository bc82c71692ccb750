// What a history path names, looked at from the outside before SQLite is
// let near it: SQLite blocks on a FIFO and leaves -wal and -shm files beside
// any database it reads, so a file that may belong to another program is
// judged by its kind and its header alone.
#pragma once

#include <cstdint>
#include <string>

enum class FILEKIND {
    missing,
    empty,       // a file of no bytes, as a failed creation may have left
    notregular,  // a folder, FIFO, device or socket
    notdatabase, // a regular file that is not SQLite's
    database,
    unreachable, // the path cannot be looked at (no access, too long)
};

struct HISTORYFILEINFO {
    FILEKIND kind = FILEKIND::missing;
    // For notregular, what it is ("a FIFO"); for unreachable, why.
    std::string what;
    // From a database's header.
    std::uint32_t applicationid = 0;
    int schemaversion = 0;
    // Its -wal and -shm files lie beside it: the header may not yet say
    // what the database holds.
    bool walbeside = false;
};

HISTORYFILEINFO inspecthistoryfile(const std::string& path);

// Why the path cannot name a file on this system (longer than the system
// allows, or a name in it too long), or empty.
std::string historypathproblem(const std::string& path);
