// The human's answers of the game in play, each written to the file in a
// transaction of its own as it is given. The game depends on nothing else
// (its generator as the first deal found it, its switches and names aside),
// so playing it again from its start with these answers brings it back to
// the question it stopped at: a resume, or an undo with the last answers
// taken out.
#include <algorithm>
#include <cstdio>

#include "cards/euchre.h"
#include "devices/euspeed.h"
#include "history/history.h"
#include "history/historypending.h"
#include "history/historystate.h"
#include "platform/exit.h"
#include "platform/random.h"
#include "screen/eudialog.h"

namespace {

std::vector<HISTORYANSWER> given;
// How many of them the file holds, for the game of that id.
std::size_t written = 0;
std::int64_t writtento = 0;
// Answers from here on still to be taken out of the file; -1 when none.
int forgetfrom = -1;

// A rewind waits for the game to begin again, or is under way.
bool rewindpending = false;
bool rewinding = false;
std::size_t fed = 0;
// The hands of the game in the file before the rewind.
int handsrecorded = 0;
signed char soundbefore = 1;

std::string unfinishedline;

// The game's id in the file; its row is written first when it has none.
std::int64_t gameid() {
    HistoryPending& pending = waitinghands();
    std::int64_t id = pending.idof(gameinplay());
    if (id != 0) {
        return id;
    }
    HISTORYGAME game = historystate.game;
    if (!historystate.store.begingame(&game)) {
        return 0;
    }
    pending.knowgame(gameinplay(), game.id);
    return game.id;
}

// Brings the file's answers level with the game's, as far as it takes them
// now; the rest wait for the next answer.
void writeanswers() {
    if (!recordingtofile()) {
        return;
    }
    writewaitinghands();
    HistoryStore& store = historystate.store;
    std::int64_t id = recordingtofile() && store.inplace() ? gameid() : 0;
    if (id == 0) {
        return;
    }
    if (id != writtento) {
        writtento = id;
        written = 0;
        forgetfrom = -1;
    }
    if (forgetfrom >= 0 && !store.forgetanswers(id, forgetfrom)) {
        return;
    }
    forgetfrom = -1;
    while (written < given.size() &&
           store.writeanswer(id, static_cast<int>(written), given[written])) {
        written++;
    }
}

void endrewind() {
    rewinding = false;
    sound_ok = soundbefore;
    leaveoutpauses(false);
}

[[noreturn]] void cannotgoon() {
    endrewind();
    throw RESUMEFAILED{"game " + std::to_string(historystate.game.id) +
                       " cannot be resumed: it no longer plays as its answers were given"};
}

// Whether the dialog opening takes a given answer; at the first dialog past
// them the rewind ends, sound and pauses come back, and it is false.
bool rewindsthisdialog() {
    if (!rewinding) {
        return false;
    }
    if (fed < given.size()) {
        return true;
    }
    endrewind();
    return false;
}

// The next given answer, one of the dialog's count choices; the rewind
// fails when the game no longer comes to it as it did.
signed char fedanswer(int count) {
    const HISTORYANSWER& next = given[fed];
    if (next.random != random_state() || next.hand != historystate.hand.number || next.choice < 0 ||
        next.choice >= count) {
        cannotgoon();
    }
    fed++;
    return static_cast<signed char>(next.choice);
}

void printunfinished() {
    if (!unfinishedline.empty()) {
        std::fprintf(stderr, "%s\n", unfinishedline.c_str());
    }
}

} // namespace

void forgetanswers() {
    given.clear();
    written = 0;
    writtento = 0;
    forgetfrom = -1;
    rewindpending = false;
    handsrecorded = 0;
    if (rewinding) {
        endrewind();
    }
}

void keepgamerow() {
    writeanswers();
}

bool rewinddue() {
    return rewindpending;
}

void beginrewind() {
    rewindpending = false;
    rewinding = true;
    fed = 0;
    soundbefore = sound_ok;
    sound_ok = 0;
    leaveoutpauses(true);
}

bool recordedbefore(int hand) {
    return hand <= handsrecorded;
}

void takeanswers(const std::vector<HISTORYANSWER>& answers, int hands) {
    forgetanswers();
    given = answers;
    written = given.size();
    writtento = historystate.game.id;
    handsrecorded = hands;
    rewindpending = true;
}

void reportunfinished() {
    unfinishedline.clear();
    std::int64_t id = waitinghands().idof(gameinplay());
    if (recordingtofile() && id != 0 && historystate.game.ended.empty() && writtento == id &&
        written == given.size() && !historyreplaying()) {
        unfinishedline = "euchre: game " + std::to_string(id) +
                         " is not finished; euchre --resume goes on with it";
        machine_after_restore(printunfinished);
    }
}

void historyanswer(signed char choice, int offered) {
    if (!historystate.inhand || historyreplaying()) {
        return;
    }
    historystate.hand.answers.push_back(choice);
    if (rewinding) {
        return;
    }
    given.push_back({historystate.hand.number, choice, offered, random_state()});
    writeanswers();
}

bool historyplaysagain() {
    return historyreplaying() || (rewinding && recordedbefore(historystate.hand.number));
}

GIVENANSWER historygivenanswer(int count) {
    if (historyreplaying()) {
        return {ANSWERWAY::shown, historynextanswer(count)};
    }
    if (rewindsthisdialog()) {
        return {ANSWERWAY::taken, fedanswer(count)};
    }
    return {};
}

bool historytakeback() {
    if (!historystate.inhand || historyreplaying() || rewinding) {
        return false;
    }
    const int hand = historystate.hand.number;
    auto start = std::find_if(given.rbegin(), given.rend(), [hand](const HISTORYANSWER& answer) {
        return answer.hand == hand && answer.offered == undostart;
    });
    if (start == given.rend()) {
        return false;
    }
    const std::size_t from = static_cast<std::size_t>(given.rend() - start) - 1;
    given.resize(from);
    written = std::min(written, from);
    forgetfrom =
        forgetfrom < 0 ? static_cast<int>(from) : std::min(forgetfrom, static_cast<int>(from));
    historystate.game.undos++;
    handsrecorded = historystate.game.handcount;
    rewindpending = true;
    writeanswers();
    throw GAMEREWIND{};
}
