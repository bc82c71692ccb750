// The state of a game as one value: the deck under its trump, the four
// hands, the hand in progress (trump, makers, the lone hand, the trick and
// the cards played), the scores, the turned-up card, the dealer and the
// bids of this deal. The game plays on `table`; the shared records' old
// names (card, player, gamedata, score, cardturnedup) are its members.
// A copy taken with tablenow() carries the random generator's state as
// well, so that putting it back with settable() plays on exactly as before.
#pragma once

#include <cstdint>

#include "cards/euchre.h"

struct BID {
    signed char seat;
    signed char round;
    // 0 pass, 1 make trump, 2 go alone.
    signed char answer;
    // The suit made, or -1.
    signed char suit;
    bool operator==(const BID&) const = default;
};

struct TABLE {
    CARDDATA card[25] = {};
    PLAYERDATA player[4] = {};
    GAMEDATA gamedata = {};
    SCOREINFO score[2] = {};
    signed char cardturnedup = 0;
    signed char dealer = 0;
    // Each seat bids at most once a round.
    BID bids[8] = {};
    signed char bidcount = 0;
    std::uint64_t random = 0;
    bool operator==(const TABLE&) const = default;
};

extern TABLE table;

TABLE tablenow();
void settable(const TABLE& saved);

// The table before a game's first deal; the seats keep their names.
void newgame();

// The bids of this deal, in the order they are made.
void notebid(signed char seat, int round, int answer, signed char suit);
void forgetbids();
