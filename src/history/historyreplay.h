// Playing a stored game again: the game runs from the recorded generator
// state with the recorded switches and names, the dialogs take the human's
// recorded answers, and every move is checked against the record.
#pragma once

#include <cstdint>
#include <string>

#include "history/historyrecord.h"

// Thrown by the hooks when the replay cannot go on: the record is used up,
// or the game no longer does what the record says.
struct REPLAYSTOP {
    bool diverged;
    std::string message;
};

// Thrown by the viewer to play the game again from its start, hurried up
// to the hand.
struct REPLAYRESTART {
    int hand;
    bool paused;
};

struct REPLAYRESULT {
    bool diverged = false;
    std::string message;
    int hands = 0; // replayed whole and found as recorded
    int tricks = 0;
    int score[2] = {0, 0};
};

// Seats the recorded names, the player's and the computer seats'.
void takenames(const HISTORYGAME& game);
// Reads game id for --replay; the file stays open, read only, for F3.
bool loadreplay(const std::string& path, std::int64_t id, HISTORYGAME* game, std::string* problem);
// Plays the game on the table (or the headless machine) and reports how
// far it matched.
REPLAYRESULT replaygame(const HISTORYGAME& game);
// The replay's last word, in a dialog; a divergence is also left for
// standard error.
void showreplayend(const REPLAYRESULT& result);

// The viewer (historyreplay_viewer.cpp): the top line's marks, the hands
// face up unless /hidden, and the keys read at every paced pause. Started
// for each playing of the game, hurried silently up to a hand after 1, and
// paused there when it was paused as it was asked for.
void replayviewerstart(std::int64_t game, const REPLAYRESTART& from);
void replayviewerstop();
// Whether PgUp asked for a hand the game did not reach again before it ended.
bool replayrestartpending(REPLAYRESTART* from);
