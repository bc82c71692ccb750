// The hooks: each hand is collected as it is played, then written in one
// transaction when it ends, or, in a replay, checked move by move against
// the record.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "cards/euchre.h"
#include "history/history.h"
#include "history/historyfilekind.h"
#include "history/historyfiles.h"
#include "history/historypending.h"
#include "history/historyreplay.h"
#include "history/historystate.h"
#include "history/historystore.h"
#include "platform/exit.h"
#include "platform/random.h"
#include "rules/euswitch.h"

HISTORYSTATE historystate;

namespace {

// Where this run's hands go: nowhere by choice (no history, or a file that
// must be left alone), to the file, or nowhere because no place is known.
enum class RECORDING { off, tofile, noplace };

RECORDING recording = RECORDING::off;
std::string place;
HistoryPending pending;
int gamenumber = 0;
int handsnotrecorded = 0;
// At the end of the run a lock is waited for longer: the terminal is given
// back by then, and nothing else is left to do.
constexpr int lastlockwait = 10000;

std::string problem;
std::string switches;
std::uint32_t runseed = 0;

// The record being replayed, and how far the replay has come in it.
bool replaying = false;
HISTORYGAME record;
std::size_t replayhand = 0;
std::size_t replayanswer = 0;
int replayedtricks = 0;

// The hand that ended last in this game.
HISTORYHAND lasthand;
bool lasthandkept = false;

// The time in UTC, as "YYYY-MM-DD HH:MM:SS".
std::string now() {
    std::time_t seconds = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// Prints the problem line on standard error, if there is one.
void reportproblem() {
    if (!problem.empty()) {
        std::fprintf(stderr, "euchre: %s\n", problem.c_str());
    }
}

// "N hands were not recorded".
std::string notrecorded(std::size_t hands) {
    return std::to_string(hands) + (hands == 1 ? " hand was" : " hands were") + " not recorded";
}

// Writes the hands that wait, and leaves the line that says why some could
// not go in; a file that must be left alone turns the history off.
void writewaiting() {
    bool written = pending.write(&historystate.store, place);
    if (historystate.store.refused()) {
        recording = RECORDING::off;
        pending.clear();
        problem = historystate.store.error() + "; this game was not recorded";
    } else {
        problem = written ? "" : "history not kept: " + pending.why();
    }
}

// Stops the replay where the game no longer does what the record says.
[[noreturn]] void diverge(const std::string& what) {
    throw REPLAYSTOP{true, "the replay differs from the record: " + what};
}

// The recorded hand that the hand in play replays.
const HISTORYHAND& expectedhand() {
    return record.hands[replayhand];
}

// In a replay, the move just added must be the record's move at that place.
void checkmove() {
    if (!replaying) {
        return;
    }
    const std::vector<HISTORYMOVE>& expected = expectedhand().moves;
    std::size_t n = historystate.hand.moves.size() - 1;
    if (n >= expected.size() || !(expected[n] == historystate.hand.moves[n])) {
        diverge("move " + std::to_string(n + 1) + " of hand " +
                std::to_string(historystate.hand.number));
    }
}

// Adds the move to the hand in play and, in a replay, checks it.
void addmove(HISTORYMOVE move) {
    historystate.hand.moves.push_back(move);
    checkmove();
}

// A move of the kind with every other field -1.
HISTORYMOVE blankmove(MOVEKIND kind) {
    return HISTORYMOVE{kind, -1, -1, -1, -1, -1, -1, -1};
}

// The maker's side's seat that plays alone, or -1: a lone defender is no
// lone hand in the statistics.
int aloneseat() {
    for (int seat = 0; seat < 4; ++seat) {
        if (player[seat].isalone == 1 && seat % 2 == gamedata.whomadetrump % 2) {
            return seat;
        }
    }
    return -1;
}

// Fills in the hand's dealer, trump, maker, lone seat, tricks, points and score.
void summarisehand(HISTORYHAND* hand) {
    hand->dealer = hand->deals.empty() ? -1 : hand->deals.back().dealer;
    hand->trump = gamedata.trumpsuit;
    hand->maker = gamedata.whomadetrump;
    hand->alone = aloneseat();
    for (int team = 0; team < 2; ++team) {
        hand->tricks[team] = score[team].tricks;
        hand->points[team] = score[team].points - historystate.game.score[team];
        hand->score[team] = score[team].points;
    }
}

// In a replay, the hand's result must be the record's; the next recorded hand is due.
void checkhand(const HISTORYHAND& played) {
    const HISTORYHAND& expected = expectedhand();
    bool same = played.moves.size() == expected.moves.size() && played.trump == expected.trump &&
                played.maker == expected.maker && played.alone == expected.alone &&
                std::equal(played.tricks, played.tricks + 2, expected.tricks) &&
                std::equal(played.points, played.points + 2, expected.points) &&
                std::equal(played.score, played.score + 2, expected.score);
    if (!same) {
        diverge("the result of hand " + std::to_string(played.number));
    }
    replayedtricks += played.tricks[0] + played.tricks[1];
    replayhand++;
    replayanswer = 0;
}

// Sends the hand on its way to the file, or counts it when there is no
// place for it.
void recordhand(const HISTORYHAND& played) {
    switch (recording) {
    case RECORDING::off:
        return;
    case RECORDING::noplace:
        handsnotrecorded++;
        return;
    case RECORDING::tofile:
        pending.add(gamenumber, historystate.game, played);
        writewaiting();
        return;
    }
}

} // namespace

void historystart(const std::string& path, std::uint32_t seed, int argc, char** argv) {
    runseed = seed;
    switches.clear();
    for (int n = 1; n < argc; ++n) {
        if (isswitch(argv[n])) {
            switches += switches.empty() ? "" : " ";
            switches += argv[n];
        }
    }
    problem.clear();
    machine_after_restore(reportproblem);
    place = path;
    pending.clear();
    historystate.game = HISTORYGAME{};
    historystate.hand = HISTORYHAND{};
    forgetanswers();
    gamenumber = 0;
    handsnotrecorded = 0;
    recording = path.empty() ? RECORDING::off : RECORDING::tofile;
    std::string impossible = historypathproblem(path);
    if (!impossible.empty()) {
        recording = RECORDING::off;
        problem = impossible + "; this game was not recorded";
    }
    if (recording == RECORDING::tofile) {
        writewaiting();
    }
}

void historyhasnoplace() {
    recording = RECORDING::noplace;
    problem = "no history kept: no home folder is known (HOME is unset or not absolute, and the"
              " password file has no entry for this user)";
}

void historystop() {
    reportunfinished();
    if (recording == RECORDING::tofile && pending.count() > 0) {
        historystate.store.waitforlocks(lastlockwait);
        writewaiting();
        if (pending.count() > 0) {
            problem += "; " + notrecorded(pending.count());
        }
    } else if (recording == RECORDING::noplace) {
        problem += "; " + notrecorded(static_cast<std::size_t>(handsnotrecorded));
    }
    recording = RECORDING::off;
    pending.clear();
    historystate.store.close();
}

bool recordingtofile() {
    return recording == RECORDING::tofile;
}

int gameinplay() {
    return gamenumber;
}

HistoryPending& waitinghands() {
    return pending;
}

void writewaitinghands() {
    writewaiting();
}

void historyresume(const HISTORYGAME& game, const std::vector<HISTORYANSWER>& answers) {
    gamenumber++;
    historystate.game = game;
    historystate.game.hands.clear();
    pending.knowgame(gamenumber, game.id);
    takeanswers(answers, game.handcount);
}

bool historykept() {
    return recording == RECORDING::tofile && historystate.store.isopen() && !replaying;
}

const std::string& historyproblem() {
    return problem;
}

void historysetproblem(const std::string& line) {
    problem = line;
    machine_after_restore(reportproblem);
}

// The game is played again from its start: its record stays, its hands and
// score are played anew from the generator as its first deal found it.
void restartgame() {
    HISTORYGAME& game = historystate.game;
    game.handcount = 0;
    game.score[0] = 0;
    game.score[1] = 0;
    game.ended.clear();
    game.winner = -1;
    historystate.hand = HISTORYHAND{};
    random_set_state(game.randomstate);
    beginrewind();
}

void historygamebegins() {
    if (rewinddue()) {
        restartgame();
        return;
    }
    forgetanswers();
    HISTORYGAME& game = historystate.game;
    gamenumber++;
    if (replaying) {
        random_set_state(record.randomstate);
        replayhand = 0;
        replayanswer = 0;
        replayedtricks = 0;
    }
    game = HISTORYGAME{};
    game.started = now();
    game.seed = runseed;
    game.randomstate = random_state();
    game.switches = switches;
    game.maxpoints = maxpoints;
    for (int seat = 0; seat < 4; ++seat) {
        game.names[seat] = text(player[seat].name);
    }
    historystate.hand = HISTORYHAND{};
    lasthandkept = false;
    if (!replaying) {
        keepgamerow();
    }
}

void historyhandbegins() {
    if (replaying && replayhand >= record.hands.size()) {
        throw REPLAYSTOP{false, "End of the recorded game"};
    }
    historystate.hand = HISTORYHAND{};
    historystate.hand.number = static_cast<int>(historystate.game.handcount) + 1;
    historystate.inhand = true;
    historystate.tricksdone = 0;
}

void historydeal(signed char dealer) {
    HISTORYDEAL deal{};
    deal.dealer = dealer;
    deal.turnedup = cardturnedup;
    for (int seat = 0; seat < 4; ++seat) {
        std::copy(player[seat].card, player[seat].card + 5, deal.hands[seat]);
    }
    std::vector<HISTORYDEAL>& deals = historystate.hand.deals;
    deals.push_back(deal);
    if (replaying) {
        const std::vector<HISTORYDEAL>& expected = expectedhand().deals;
        if (deals.size() > expected.size() || !(expected[deals.size() - 1] == deal)) {
            diverge("the deal of hand " + std::to_string(historystate.hand.number));
        }
    }
}

void historybid(int round, signed char person, int result, signed char suit) {
    HISTORYMOVE move = blankmove(MOVEKIND::bid);
    move.seat = person;
    move.round = round;
    move.outcome = result;
    move.suit = result == bidpass && round == 2 ? -1 : suit;
    addmove(move);
}

void historydiscard(signed char person, signed char cardnum) {
    HISTORYMOVE move = blankmove(MOVEKIND::discard);
    move.seat = person;
    move.card = cardnum;
    addmove(move);
}

void historygive(signed char partner, signed char cardnum) {
    HISTORYMOVE move = blankmove(MOVEKIND::give);
    move.seat = partner;
    move.card = cardnum;
    addmove(move);
}

void historyplay(signed char person, signed char cardnum) {
    HISTORYMOVE move = blankmove(MOVEKIND::play);
    move.seat = person;
    move.card = cardnum;
    move.trick = historystate.tricksdone;
    addmove(move);
}

void historytrick(signed char winner) {
    HISTORYMOVE move = blankmove(MOVEKIND::trick);
    move.seat = winner;
    move.leader = gamedata.cardpile.player[0];
    move.trick = historystate.tricksdone;
    historystate.tricksdone++;
    addmove(move);
}

void historydecisions(const std::vector<HISTORYDECISION>& decisions) {
    if (historystate.inhand && !replaying) {
        historystate.hand.reviewed = true;
        historystate.hand.decisions = decisions;
    }
}

void historyhandends() {
    HISTORYHAND& hand = historystate.hand;
    HISTORYGAME& game = historystate.game;
    summarisehand(&hand);
    historystate.inhand = false;
    historystate.tricksdone = 0;
    if (replaying) {
        checkhand(hand);
    }
    game.handcount++;
    std::copy(hand.score, hand.score + 2, game.score);
    if (game.score[0] >= maxpoints || game.score[1] >= maxpoints) {
        game.ended = now();
        game.winner = game.score[0] >= maxpoints ? 0 : 1;
    }
    lasthand = hand;
    lasthandkept = true;
    if (!replaying && !recordedbefore(hand.number)) {
        recordhand(hand);
    }
}

const HISTORYGAME& historygamenow() {
    return historystate.game;
}

const HISTORYHAND* historyhandinplay() {
    return historystate.inhand ? &historystate.hand : nullptr;
}

const HISTORYHAND* historylasthand() {
    return lasthandkept ? &lasthand : nullptr;
}

bool historyreplaying() {
    return replaying;
}

signed char historynextanswer(int count) {
    const std::vector<int>& answers = expectedhand().answers;
    if (replayanswer >= answers.size() || answers[replayanswer] < 0 ||
        answers[replayanswer] >= count) {
        diverge("a question the record does not answer, in hand " +
                std::to_string(historystate.hand.number));
    }
    return static_cast<signed char>(answers[replayanswer++]);
}

void historyreplaybegins(const HISTORYGAME& game) {
    record = game;
    replaying = true;
    replayhand = 0;
    replayanswer = 0;
    replayedtricks = 0;
}

void historyreplayends() {
    replaying = false;
    historystate.inhand = false;
    historystate.tricksdone = 0;
}

int historyreplayedhands() {
    return static_cast<int>(replayhand);
}

int historyreplayedtricks() {
    return replayedtricks;
}
