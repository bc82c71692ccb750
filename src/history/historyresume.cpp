// The game --resume goes on with, read from the history with its answers.
#include <string>
#include <vector>

#include "history/history.h"
#include "history/historyrecord.h"
#include "history/historystore.h"

namespace {

// Why the game found cannot be resumed, or empty when it can.
std::string whynot(const HISTORYGAME& game) {
    std::string number = "game " + std::to_string(game.id);
    // Finished is asked before resumable, so that a finished game from an earlier release still
    // points the player to --replay.
    if (!game.ended.empty()) {
        return number + " is finished; euchre --replay " + std::to_string(game.id) + " shows it";
    }
    if (!game.resumable) {
        return number + " was kept by an earlier euchre, which did not keep its answers as they" +
               " were given, and cannot be resumed";
    }
    return "";
}

} // namespace

// An id of 0 asks for the newest unfinished game; another id is taken as given and must pass
// whynot(). The store is local, so its destructor closes the file on each way out.
bool loadresume(const std::string& path, std::int64_t id, HISTORYGAME* game,
                std::vector<HISTORYANSWER>* answers, std::string* problem) {
    const std::string nothing = "there is no unfinished game to resume in " + path;
    HistoryStore store;
    if (!store.open(path, HistoryStore::ACCESS::read)) {
        *problem = store.refused() ? store.error() : nothing;
        return false;
    }
    std::int64_t wanted = id;
    // latestunfinished() leaves 0 and returns true when it finds none, so a read error and an
    // empty search get different messages.
    if (wanted == 0 && !store.latestunfinished(&wanted)) {
        *problem = store.error();
        return false;
    }
    if (wanted == 0) {
        *problem = nothing;
        return false;
    }
    // readgame() clears the error first, so an empty one after a failure means that the game is
    // not there.
    if (!store.readgame(wanted, game)) {
        *problem = store.error().empty() ? path + ": there is no game " + std::to_string(wanted)
                                         : store.error();
        return false;
    }
    *problem = whynot(*game);
    if (!problem->empty()) {
        return false;
    }
    if (!store.readanswers(wanted, answers)) {
        *problem = "game " + std::to_string(wanted) + " cannot be resumed: " + store.error();
        return false;
    }
    return true;
}
