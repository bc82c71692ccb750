#include "history/historyreplay.h"

#include <cstring>
#include <sstream>
#include <vector>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/euscreen.h"
#include "devices/euspeed.h"
#include "history/history.h"
#include "history/historystate.h"
#include "platform/console.h"
#include "rules/eugame.h"
#include "rules/euswitch.h"
#include "screen/eudialog.h"
#include "screen/euplayer.h"

signed char hiddenreplay = 0;

namespace {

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

// The hooks go back to recording, and the viewer lets go of the table,
// however the replay ends, the quit key included.
struct REPLAYING {
    REPLAYING(const HISTORYGAME& game, const REPLAYRESTART& from) {
        historyreplaybegins(game);
        replayviewerstart(game.id, from);
    }
    ~REPLAYING() {
        replayviewerstop();
        historyreplayends();
    }
};

// A playing again starts on a table as the replay found it.
void cleartheview() {
    initializescreen();
    displayhotkeys();
    displayspeedbar();
}

// Plays the game once from its start, hurried up to a hand; false when the
// viewer asked to start again, with the hand it asked for.
bool playthrough(const HISTORYGAME& game, REPLAYRESTART* from, REPLAYRESULT* result) {
    REPLAYING replaying(game, *from);
    resetscore();
    try {
        letthegamebegin();
        result->diverged = false;
        result->message = "End of the replay";
        if (historyreplayedhands() != static_cast<int>(game.hands.size())) {
            result->diverged = true;
            result->message = "the replay differs from the record: the game ended early";
        }
    } catch (const REPLAYSTOP& stop) {
        result->diverged = stop.diverged;
        result->message = stop.message;
    } catch (const REPLAYRESTART& restart) {
        *from = restart;
        return false;
    }
    result->hands = historyreplayedhands();
    result->tricks = historyreplayedtricks();
    return result->diverged || !replayrestartpending(from);
}

// The longest line the dialog box holds on the screen, a blank each side.
constexpr std::size_t longestboxline = screen_columns - 4;

// Cuts a line to what the box holds, a blank each side.
std::string boxline(const std::string& text) {
    return " " + text.substr(0, longestboxline - 2) + " ";
}

// The message on one line when it fits, or else parted after its first
// colon, so that the box stays on the screen.
void splitforbox(const std::string& message, std::string* one, std::string* two) {
    const std::size_t colon = message.find(": ");
    if (message.size() + 2 <= longestboxline || colon == std::string::npos) {
        *one = boxline(message);
        two->clear();
        return;
    }
    *one = boxline(message.substr(0, colon + 1));
    *two = boxline(message.substr(colon + 2));
}

} // namespace

void takenames(const HISTORYGAME& game) {
    for (int seat = 0; seat < 4; ++seat) {
        std::memset(player[seat].name, 0, sizeof player[seat].name);
        std::strncpy(text(player[seat].name), game.names[seat].c_str(),
                     sizeof player[seat].name - 1);
    }
}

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
    REPLAYRESTART from{1, false};
    while (!playthrough(game, &from, &result)) {
        cleartheview();
    }
    result.score[0] = score[0].points;
    result.score[1] = score[1].points;
    return result;
}

void showreplayend(const REPLAYRESULT& result) {
    static std::string one;
    static std::string two;
    splitforbox(result.message, &one, &two);
    if (result.diverged) {
        historysetproblem(result.message);
    }
    setdialog(one.c_str(), two.c_str());
    setbutton("<C>ontinue", 'c');
    opendialogbox(questiondialog);
}
