/*
 * Prints a stored game's headline and then the review lines of one hand or of all of them. The
 * checks run in order (path, store, game, hand number), and the first to fail puts its line on
 * standard error before anything reaches standard output.
 */
#include "review/reviewprint.h"

#include <cstdio>

#include "history/historyfiles.h"
#include "history/historystore.h"
#include "review/reviewtext.h"

namespace {

int refuse(const std::string& line) {
    std::fprintf(stderr, "euchre: %s\n", line.c_str());
    return 1;
}

void printhand(const HISTORYGAME& game, const HISTORYHAND& hand) {
    for (const std::string& line : reviewlines(game, hand)) {
        std::puts(line.c_str());
    }
}

} // namespace

int printreview(const std::string& path, std::int64_t id, int hand) {
    if (path.empty()) {
        return refuse("--review needs the history, which --no-history turns off");
    }
    HistoryStore store;
    if (!store.open(path, HistoryStore::ACCESS::read)) {
        return refuse(store.error());
    }
    HISTORYGAME game;
    if (!store.readgame(id, &game)) {
        // An empty error after a failed read means the store worked but holds no such game;
        // otherwise the store's own words are told.
        return refuse(store.error().empty() ? path + ": there is no game " + std::to_string(id)
                                            : store.error());
    }
    // Asking for hand 8 of a game with 7 is refused; 0, for all hands, passes.
    if (hand > static_cast<int>(game.hands.size())) {
        return refuse("game " + std::to_string(id) + " has no hand " + std::to_string(hand) +
                      " (it has " + std::to_string(game.hands.size()) + ")");
    }
    std::puts(gameline(game).c_str());
    for (const HISTORYHAND& stored : game.hands) {
        if (hand == 0 || stored.number == hand) {
            printhand(game, stored);
        }
    }
    return 0;
}
