// What one seat knows of the hand in progress, gathered in one record so that
// nothing else of the table can reach the expert's choices; and the deals
// that agree with it.
#pragma once

#include <vector>

#include "expert/exsampler.h"
#include "expert/exsettings.h"
#include "expert/exsolver.h"

struct SEATVIEW {
    signed char seat = 0;
    signed char dealer = -1;
    // -1 while bidding; notrump for a hand played with no trump.
    signed char trumpsuit = -1;
    signed char maker = -1;
    signed char alone = 0;
    signed char sittingout = -1;
    // The partner of a lone defender, sitting out too (/defend).
    signed char defenderout = -1;
    signed char hand[6] = {};
    signed char handcount = 0;
    signed char upcard = -1;
    // The dealer took the turned-up card (trump is its suit).
    signed char upcardtaken = 0;
    // Every card of the hand so far, in order, with who played it; the
    // trick in progress is the tail.
    signed char played[20] = {};
    signed char playedby[20] = {};
    signed char playedcount = 0;
    signed char tricks[2] = {0, 0};
    signed char score[2] = {0, 0};
    signed char target = 10;
    // Cards the seat itself put out of play: a discard.
    signed char away[2] = {-1, -1};
    signed char awaycount = 0;
    signed char passbest = 1;
    signed char dealerstuck = 0;
    // The house rules in force (the switches' flags).
    signed char canadian = 0;
    // No trump may be named in the second round (/notrump).
    signed char notrumpallowed = 0;
    // The open-hand player sees every hand; then these hold the others'
    // cards still in play.
    bool open = false;
    std::vector<signed char> openhands[4];
    // The seats that bid the expert way; the others bid by the classic rules.
    bool expertbidder[4] = {false, false, false, false};
    // How the seat's expert plays.
    EXPERTSETTINGS settings;
};

// Cards of the current trick, and who led it.
int trickcards(const SEATVIEW& view);
int trickleader(const SEATVIEW& view);
// How many seats play to each trick.
int playersintrick(const SEATVIEW& view);
// How many cards each seat still holds.
int cardsheld(const SEATVIEW& view, int seat);

// What the seat knows of the unseen cards, as a plan for the sampler.
SAMPLEPLAN planofview(const SEATVIEW& view);

// One of the sampler's deals, the seat's own hand filled in.
SAMPLEDDEAL drawfor(const SEATVIEW& view, DealSampler& sampler, ExpertRandom& random);

// Sampled deals of the other hands; the seat's own hand is filled in. The
// open player gets the true deal, once.
std::vector<SAMPLEDDEAL> sampledeals(const SEATVIEW& view, int count, ExpertRandom& random);

// The table of one deal at the seat's turn.
OPENTABLE tableofdeal(const SEATVIEW& view, const SAMPLEDDEAL& deal);

// The cards of the hand the seat may play now.
std::vector<signed char> playablecards(const SEATVIEW& view);

// A seed from everything in the view, so that one view always gives the
// same samples.
std::uint64_t seedofview(const SEATVIEW& view);

// The seat after this one, passing over the one sitting out.
int nextinplay(int seat, int sittingout);
