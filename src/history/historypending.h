// The hands of this run on their way to the history file. Each hand waits
// here until the file takes it, in the order played, so that a lock another
// process holds for a while, a disk that fills and is freed, or a history
// folder removed while the game runs costs no hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "history/historyrecord.h"
#include "history/historystore.h"

class HistoryPending {
  public:
    // A hand as it ended, with its game as it stood then; game numbers the
    // run's games from 1.
    void add(int game, const HISTORYGAME& record, const HISTORYHAND& hand);
    // Writes the waiting hands in order into the store, opening the file at
    // path first when it is not open or its path now names another file
    // (making its folders again). False, with why(), when some are left.
    bool write(HistoryStore* store, const std::string& path);
    std::size_t count() const { return waiting.size(); }
    // The id of the run's game in the open file; 0 until it has one.
    std::int64_t idof(int game) const;
    void knowgame(int game, std::int64_t id) { ids[game] = id; }
    void clear();
    const std::string& why() const { return reason; }

  private:
    bool reopen(HistoryStore* store, const std::string& path);

    struct WAITING {
        int game;
        HISTORYGAME record;
        HISTORYHAND hand;
    };
    std::deque<WAITING> waiting;
    // The id in the open file of each game whose hands may still come:
    // the game of the last hand written and any after it.
    std::map<int, std::int64_t> ids;
    std::string reason;
};
