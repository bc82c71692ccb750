// Writes a history file of one unfinished one-hand game for each name given,
// numbered 1, 2, ... in that order, through the game's own history store, so
// that --games and --stats have something to list without a game played.
//
//   history_writer FILE NAME...
//
// Exits 0 when every game was written, 1 otherwise.
#include <cstdio>

#include "history/historystore.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: history_writer FILE NAME...\n");
        return 1;
    }
    HistoryStore store;
    if (!store.open(argv[1], HistoryStore::ACCESS::write)) {
        std::fprintf(stderr, "history_writer: %s\n", store.error().c_str());
        return 1;
    }
    for (int n = 2; n < argc; ++n) {
        HISTORYGAME game;
        game.started = "2026-12-24 20:00:00";
        game.seed = static_cast<unsigned>(n);
        game.names[3] = argv[n];
        HISTORYHAND hand;
        hand.number = 1;
        hand.dealer = 0;
        hand.trump = 1;
        hand.maker = 3;
        hand.tricks[1] = 3;
        hand.points[1] = 1;
        hand.score[1] = 1;
        game.score[1] = 1;
        if (!store.writehand(&game, hand)) {
            std::fprintf(stderr, "history_writer: %s\n", store.error().c_str());
            return 1;
        }
    }
    return 0;
}
