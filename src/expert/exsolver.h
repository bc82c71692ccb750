// The exact search over the tricks left of one deal with every hand open:
// alpha-beta on the tricks taken, a transposition table at the start of each
// trick, the cheapest winner tried first, and cards of one hand that no card
// still in play separates counted as one move.
#pragma once

#include <vector>

#include "expert/excards.h"

// A deal in play, in the bits of excards.h. The seat sitting out (a lone
// player's partner) holds nothing and is skipped.
struct OPENTABLE {
    CARDSET hand[4] = {0, 0, 0, 0};
    signed char sittingout = -1;
    // The partner of a lone defender, out of the hand as well.
    signed char defenderout = -1;
    signed char leader = 0;
    // The cards of the trick in progress in the order played, from leader.
    signed char played = 0;
    signed char trick[4] = {-1, -1, -1, -1};
    // A hand played with no trump: group 0 is a suit like the others.
    bool trumpless = false;
};

// Who takes a finished trick, as an index into the order of play.
int trickwinner(const signed char* trickbits, int count, bool trumpless = false);

// The seat whose turn it is.
int seattoplay(const OPENTABLE& table);

// The cards the seat to play may play.
CARDSET legalcards(const OPENTABLE& table);

class Solver {
  public:
    Solver();

    // The tricks seats 0 and 2 take from here on, the trick in progress
    // included, with best play on both sides.
    int tricksforevenseats(const OPENTABLE& table);

    // Whether seats 0 and 2 take at least this many of the tricks left.
    bool atleast(const OPENTABLE& table, int tricks);

    // One card for each set of equal cards the seat to play holds, with
    // the tricks its side then takes from here on.
    struct MOVEVALUE {
        int bit;
        int tricks;
    };
    std::vector<MOVEVALUE> valuemoves(const OPENTABLE& table);

    long nodes() const { return visited; }

  private:
    struct ENTRY {
        CARDSET hand[4];
        signed char leader;
        signed char lower;
        signed char upper;
        bool trumpless;
    };

    int search(int alpha, int beta);
    int lasttrick();
    int generate(int seat, int* bits);
    void play(int seat, int bit);
    ENTRY* probe();
    bool holds(const ENTRY* entry) const;
    void keep(ENTRY* entry) const;
    void load(const OPENTABLE& table);

    CARDSET hand[4];
    int sittingout = -1;
    int defenderout = -1;
    int leader = 0;
    int count = 0;
    int players = 4;
    bool trumpless = false;
    signed char trick[4];
    signed char trickseat[4];
    long visited = 0;
    std::vector<ENTRY> entries;
};
