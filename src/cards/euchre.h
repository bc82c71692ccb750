// The shared records of the game: the deck, the four seats, the hand in
// progress, the two teams' counts, the settings and the option flags.
//
// Every 8-bit field is a signed char; -1 means "none" for a seat, a suit or a
// card slot. Text fields are signed char arrays too; use text() to hand them
// to the string functions.
#pragma once

#include "cards/eutrump.h"

struct CARDDATA {
    signed char value;       // rank under the current trump, 0..12 (-1 for card 24)
    signed char suit;        // 0 hearts, 1 diamonds, 2 clubs, 3 spades
    signed char name;        // '9', '1' (the ten), 'J', 'Q', 'K', 'A'
    signed char hasbeendelt; // 1 once drawn in this deal
    bool operator==(const CARDDATA&) const = default;
};

struct PLAYERDATA {
    signed char name[11];
    signed char card[6];
    signed char totalcards;
    signed char isingame;
    signed char isalone;
    bool operator==(const PLAYERDATA&) const = default;
};

struct CARDHISTORY {
    signed char card[20];
    signed char player[20];
    signed char index;
    bool operator==(const CARDHISTORY&) const = default;
};

struct CARDPILE {
    signed char card[4];
    signed char player[4];
    signed char index;
    bool operator==(const CARDPILE&) const = default;
};

struct GAMEDATA {
    signed char trumpsuit;
    signed char whomadetrump;
    signed char whohascardturnedup;
    signed char loaner;
    CARDHISTORY cardsplayed;
    CARDPILE cardpile;
    bool operator==(const GAMEDATA&) const = default;
};

struct SCOREINFO {
    signed char tricks;
    signed char points;
    bool operator==(const SCOREINFO&) const = default;
};

struct CONFIGDATA {
    signed char backcolor;
    signed char forecolor;
    signed char bordercolor;
    signed char windbackcolor;
    signed char windforecolor;
    signed char windhlitcolor;
    signed char buttoncolor;
    signed char speed;
    signed char lastplayername[11];
};

// The game's state under the records' own names: members of the table
// (table/table.h), which holds the whole game as one value.
extern CARDDATA (&card)[25];
extern PLAYERDATA (&player)[4];
extern GAMEDATA& gamedata;
extern SCOREINFO (&score)[2];
extern signed char& cardturnedup;
extern CONFIGDATA config;

// Option and state flags (defined with the entry module).
extern signed char maxpoints;
extern signed char sound_ok;
extern signed char sortok;
extern signed char skipok;
extern signed char debug;
extern signed char passbest;
// 1 with "/stick": a dealer left with every other seat passed twice must
// name trump, so no deal is thrown in.
extern signed char stickdealer;
// 1 with "/canadian": the dealer's partner who orders the turned-up card up
// plays alone, the dealer sitting out.
extern signed char canadianloner;
// 1 with "/defend": once trump is made a defender may play alone, the
// partner sitting out; a lone defender's euchre scores 4.
extern signed char lonedefence;
// 1 with "/farmer": a seat dealt three or more nines and tens may trade
// three of them for the three cards under the turned-up card.
extern signed char farmershand;
// 1 with "/notrump": a seat may name no trump in the second round.
extern signed char notrumpbid;
// 1 with "/expert": the computer seats play the expert way.
extern signed char expertplay;
// 1 with "/hidden": a replay shows only what the human saw (defined with the
// replay).
extern signed char hiddenreplay;
extern signed char mouseok;
extern signed char inbios;
// The byte the timer hook checks before touching the console services.
extern const signed char* indos;

// Resets: a new hand (eugame), a new deal and a new game (euplayer).
void initializegamedata();
void resetplayerdata();
void resetscore();
int findpartner(int playernumber);

inline char* text(signed char* s) {
    return reinterpret_cast<char*>(s);
}
inline const char* text(const signed char* s) {
    return reinterpret_cast<const char*>(s);
}
