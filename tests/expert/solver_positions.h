// What the solver's tests compare it with: a search that prunes nothing and
// merges nothing, over random positions dealt from a shuffled deck.
#pragma once

#include <algorithm>
#include <array>

#include "expert/exrandom.h"
#include "expert/exsolver.h"

// The seat after this one in the order of play, past a seat sitting out.
inline int nextinplay(int seat, int sittingout) {
    seat = (seat + 1) & 3;
    return seat == sittingout ? (seat + 1) & 3 : seat;
}

// The table once the seat to play has played the card; a finished trick
// is gathered by its winner, who leads next. Gives the tricks seats 0 and
// 2 took with it.
inline int playcard(OPENTABLE& table, int bit) {
    const int players = table.sittingout >= 0 ? 3 : 4;
    table.hand[seattoplay(table)] &= ~bitof(bit);
    table.trick[table.played++] = static_cast<signed char>(bit);
    if (table.played < players) {
        return 0;
    }
    int winner = table.leader;
    for (int n = 0; n < trickwinner(table.trick, players); ++n) {
        winner = nextinplay(winner, table.sittingout);
    }
    table.leader = static_cast<signed char>(winner);
    table.played = 0;
    return winner % 2 == 0 ? 1 : 0;
}

// Every move of every seat: the tricks seats 0 and 2 take from here on.
inline int bruteforce(const OPENTABLE& table) {
    if (table.played == 0 && table.hand[table.leader] == 0) {
        return 0;
    }
    const bool maximising = seattoplay(table) % 2 == 0;
    int best = maximising ? -1 : 99;
    for (CARDSET rest = legalcards(table); rest != 0; rest &= rest - 1) {
        OPENTABLE next = table;
        const int value = playcard(next, lowestbit(rest)) + bruteforce(next);
        best = maximising ? std::max(best, value) : std::min(best, value);
    }
    return best;
}

// A random position of fewest to most cards a seat: a random trump, leader and
// seat sitting out (one deal in four), and part of a trick already played,
// its players holding a card fewer.
inline OPENTABLE randomposition(ExpertRandom& random, int fewest, int most) {
    const std::array<signed char, 24> deck = random.shuffleddeck();
    const int trumpsuit = random.below(4);
    const int cards = fewest + random.below(most - fewest + 1);
    OPENTABLE table;
    table.sittingout = static_cast<signed char>(random.below(4) == 0 ? random.below(4) : -1);
    table.leader = static_cast<signed char>(random.below(4));
    if (table.leader == table.sittingout) {
        table.leader = static_cast<signed char>((table.leader + 1) & 3);
    }
    const int players = table.sittingout >= 0 ? 3 : 4;
    const int played = random.below(players);
    int next = 0;
    int seat = table.leader;
    for (int n = 0; n < players; ++n) {
        const int held = n < played ? cards - 1 : cards;
        table.hand[seat] = setofcards(deck.data() + next, held, trumpsuit);
        next += held;
        if (n < played) {
            table.trick[n] = static_cast<signed char>(cardbit(deck[next++], trumpsuit));
        }
        seat = nextinplay(seat, table.sittingout);
    }
    table.played = static_cast<signed char>(played);
    return table;
}
