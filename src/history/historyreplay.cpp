#include "history/historyreplay.h"

#include <cstring>
#include <sstream>
#include <vector>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "history/history.h"
#include "history/historystate.h"
#include "rules/eugame.h"
#include "rules/euswitch.h"
#include "screen/eudialog.h"
#include "screen/euplayer.h"

namespace {

// Seats the recorded names.
void takenames(const HISTORYGAME& game) {
    for (int seat = 0; seat < 4; ++seat) {
        std::memset(player[seat].name, 0, sizeof player[seat].name);
        std::strncpy(text(player[seat].name), game.names[seat].c_str(),
                     sizeof player[seat].name - 1);
    }
}

// Applies the recorded switches, as on a command line, and the points to win.
void takeswitches(const HISTORYGAME& game) {
    std::istringstream words(game.switches);
    std::vector<std::string> arguments{"euchre"};
    for (std::string word; words >> word;) {
        arguments.push_back(word);
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    applyswitches(static_cast<int>(arguments.size()), argv.data());
    maxpoints = static_cast<signed char>(game.maxpoints);
}

// The hooks go back to recording however the replay ends, the quit key
// included.
struct REPLAYING {
    explicit REPLAYING(const HISTORYGAME& game) { historyreplaybegins(game); }
    ~REPLAYING() { historyreplayends(); }
};

} // namespace

bool loadreplay(const std::string& path, std::int64_t id, HISTORYGAME* game, std::string* problem) {
    HistoryStore& store = historystate.store;
    if (!store.open(path, HistoryStore::ACCESS::read)) {
        *problem = store.error();
        return false;
    }
    if (!store.readgame(id, game)) {
        *problem = store.error().empty() ? path + ": there is no game " + std::to_string(id)
                                         : store.error();
        store.close();
        return false;
    }
    return true;
}

REPLAYRESULT replaygame(const HISTORYGAME& game) {
    REPLAYRESULT result;
    takenames(game);
    takeswitches(game);
    {
        REPLAYING replaying(game);
        resetscore();
        try {
            letthegamebegin();
            result.message = "End of the replay";
            if (historyreplayedhands() != static_cast<int>(game.hands.size())) {
                result.diverged = true;
                result.message = "the replay differs from the record: the game ended early";
            }
        } catch (const REPLAYSTOP& stop) {
            result.diverged = stop.diverged;
            result.message = stop.message;
        }
        result.hands = historyreplayedhands();
        result.tricks = historyreplayedtricks();
    }
    result.score[0] = score[0].points;
    result.score[1] = score[1].points;
    return result;
}

void showreplayend(const REPLAYRESULT& result) {
    static std::string line;
    line = " " + result.message + " ";
    if (result.diverged) {
        historysetproblem(result.message);
    }
    setdialog(line.c_str(), "");
    setbutton("<C>ontinue", 'c');
    opendialogbox(questiondialog);
}
