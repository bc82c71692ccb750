// /coach: after a hand whose decisions cost the player more than the
// threshold, a short box before the next deal names the costliest decision
// and the better answer; any key goes on. Off unless the switch is given.
#pragma once

#include <string>
#include <vector>

#include "history/historyrecord.h"

// 1 with /coach.
extern signed char coach;

// Points a hand's decisions may cost before the coach speaks up.
constexpr double coachthreshold = 0.3;

// The box's lines for a hand's weighed decisions, none when they cost no
// more than the threshold; dealing: the player dealt the hand's last deal.
std::vector<std::string> coachlines(const std::vector<HISTORYDECISION>& decisions, bool dealing);

// At the hand's end, with /coach, outside a replay.
void coachafterhand();
