// The expert way of playing, as the game asks for it: the same decisions the
// classic computer seats make, each read from what the seat may know of the
// table. How each seat plays is set per seat; the /expert switch sets the
// three computer seats, a duplicate match sets all four.
#pragma once

#include "cards/euchre.h"

constexpr signed char classicstyle = 0;
constexpr signed char expertstyle = 1;
// Sees every hand and solves the true deal.
constexpr signed char openstyle = 2;
// The expert as it played before its model of the deal was mended: a fixed
// rung to measure the expert against.
constexpr signed char pimcstyle = 3;

extern signed char seatstyle[4];

// The human's seat only plays the expert way when a match sets it.
inline bool playsexpert(signed char person) {
    return seatstyle[person] != classicstyle || (expertplay == 1 && person != 3);
}

// The game tells the expert what a seat can see beyond the table.
void expertnewdeal(signed char dealer);
void expertnotediscard(signed char person, signed char cardnum);

// 0 pass, 1 order up or pick up, 2 go alone.
int expertbidturnedup(signed char person);
// 0 pass, 1 make, 2 go alone, with the suit.
int expertbidother(signed char person, signed char* suit);
// The card the dealer (or a lone player given a card) lays away.
signed char expertdiscardfor(signed char person);
// The card a lone player's partner passes.
signed char expertpartnerbest(signed char partner);
// The card to lead or follow with.
signed char expertcardfor(signed char person);
// Under /defend, whether to defend alone; under /farmer, whether to trade.
bool expertdefendsalone(signed char person);
bool expertfarms(signed char person);

struct SEATVIEW;
// What the seat may know now; the open style adds the other hands.
SEATVIEW viewofseat(signed char person);
