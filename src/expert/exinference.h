// What the cards already played say about the hands that played them: a
// seat that let the other side keep a trick it could have taken from the
// last chair most likely held nothing that took it. The play's deals are
// drawn in proportion to how well they agree with that.
#pragma once

#include <vector>

#include "expert/exview.h"

// How likely the plays seen so far are in the deal, against 1 for a deal in
// which every seat took what a player in its chair would have taken.
double playlikelihood(const SEATVIEW& view, const SAMPLEDDEAL& deal);

// Deals for a play, each kept with its likelihood; with the inference off,
// or when few deals pass, the deals of sampledeals.
std::vector<SAMPLEDDEAL> sampleplaydeals(const SEATVIEW& view, int count, ExpertRandom& random);
