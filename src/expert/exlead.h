// The opening lead of a bid's playout made as a real leader makes it: from
// its own cards, over a few deals of the hands it cannot see drawn at
// random, each solved open; every card after the lead is played open. A
// playout that lets the leader see every hand from the first card hands the
// leading side an edge no seat at the table has.
#pragma once

#include <cstdint>
#include <vector>

struct OPENINGDEAL {
    // The hands as they are when the first card is led.
    const std::vector<signed char>* hands;
    int trumpsuit;
    int sittingout;
    int leader;
    // The turned-up card when the dealer took it, which every seat knows
    // the dealer holds; -1 otherwise.
    signed char knowncard;
};

// The card the leader leads, chosen over this many deals of the other hands
// drawn from the seed: it depends on the leader's cards and the known card,
// never on where the other cards lie.
signed char ownlead(const OPENINGDEAL& deal, int samples, std::uint64_t seed);

// The tricks the side of seats 0 and 2 takes after that lead, every later
// card played open.
int tricksafterownlead(const OPENINGDEAL& deal, int samples, std::uint64_t seed);
