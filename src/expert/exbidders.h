// How the expert seats answer the turned-up card, as a model fitted to the
// expert's own bids: a bid's playouts let a later seat that bids the expert
// way bid as the expert would, where the classic rules would have it pass
// hands the expert plays alone. tools/fit-bidders fits the model to the
// bids euchre_calibrate writes with --bids.
#pragma once

#include <vector>

// The chances the model gives, for the seat's five cards and the turned-up
// card: that it bids at all, and that a bid is alone.
struct BIDCHANCES {
    double bid;
    double alone;
};
BIDCHANCES modelledchances(const std::vector<signed char>& hand, signed char upcard, int seat,
                           int dealer);

// 0 pass, 1 order up (or pick up), 2 go alone, with the two chances drawn
// against `biddraw` and `alonedraw`, each in [0, 1).
int modelledturnedup(const std::vector<signed char>& hand, signed char upcard, int seat, int dealer,
                     double biddraw, double alonedraw);
