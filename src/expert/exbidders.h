// How the expert seats bid, as a model fitted to the expert's own answers
// to the turned-up card: a bid's playouts let a later seat that bids the
// expert way bid as the expert would, where the classic rules would have it
// pass hands the expert plays alone. tools/fit-bidders fits the model to
// the answers euchre_calibrate writes with --bids.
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

// The second round, which too few hands reach to fit a model of its own:
// each suit but the one turned down is judged as the first to speak judges
// a first-round trump, with no card turned up to count for anyone, and the
// suit of the best chance is the one drawn for. 0 pass, 1 make, 2 alone.
int modelledsecondround(const std::vector<signed char>& hand, int turnedsuit, double biddraw,
                        double alonedraw, int* suit);
