// The house rules as the expert weighs them: who must play alone, and the
// classic seats' answers to the questions the rules add.
#pragma once

#include "expert/exview.h"

// Under /canadian the dealer's partner who orders up in round one plays
// alone.
bool mustgoalone(const SEATVIEW& view, int seat, bool firstround);
