// The house rules as the expert weighs them: who must play alone, who sits
// out for a lone defender, and whether to defend alone.
#pragma once

#include <vector>

#include "expert/exview.h"

// Under /canadian the dealer's partner who orders up in round one plays
// alone.
bool mustgoalone(const SEATVIEW& view, int seat, bool firstround);

// Marks the partner of a lone defender as out of the hand, and keeps the
// makers' sitting-out seat apart from it.
void notelonedefender(SEATVIEW& view);

// Under /defend: the worth of defending with the partner and of defending
// alone, each played out over sampled deals; best first.
struct DEFENCEWORTH {
    bool alone;
    double points;
    double worth;
};
std::vector<DEFENCEWORTH> expertdefence(const SEATVIEW& view);

// Under /farmer: the worth of keeping the hand and of trading three nines
// and tens for the kitty, each over sampled deals (the kitty being the
// cards a deal leaves out of play), by the best suit to make trump in with
// the hand, played out; best first.
struct FARMERWORTH {
    bool trade;
    double points;
    double worth;
};
std::vector<FARMERWORTH> expertfarmer(const SEATVIEW& view);
