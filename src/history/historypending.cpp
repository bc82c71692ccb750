#include "history/historypending.h"

#include "history/historyfiles.h"

void HistoryPending::add(int game, const HISTORYGAME& record, const HISTORYHAND& hand) {
    waiting.push_back(WAITING{game, record, hand});
}

std::int64_t HistoryPending::idof(int game) const {
    auto known = ids.find(game);
    return known == ids.end() ? 0 : known->second;
}

void HistoryPending::clear() {
    waiting.clear();
    ids.clear();
    reason.clear();
}

// A file made anew knows none of the run's games: each starts again with
// its next hand.
bool HistoryPending::reopen(HistoryStore* store, const std::string& path) {
    store->close();
    ids.clear();
    if (!historymakefolders(path, &reason)) {
        return false;
    }
    if (!store->open(path, HistoryStore::ACCESS::write)) {
        reason = store->error();
        return false;
    }
    return true;
}

bool HistoryPending::write(HistoryStore* store, const std::string& path) {
    if (!store->inplace() && !reopen(store, path)) {
        return false;
    }
    while (!waiting.empty()) {
        WAITING& next = waiting.front();
        next.record.id = ids[next.game];
        if (!store->writehand(&next.record, next.hand)) {
            reason = store->error();
            return false;
        }
        // The hands wait in the order played, so no hand of an earlier game
        // can follow: their ids are of no more use, and a run that plays on
        // for days would otherwise keep one for every game.
        ids.erase(ids.begin(), ids.lower_bound(next.game));
        ids[next.game] = next.record.id;
        waiting.pop_front();
    }
    reason.clear();
    return true;
}
