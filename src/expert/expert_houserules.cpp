// The house rules' questions as the game asks them of an expert seat.
#include "expert/exhouserules.h"
#include "expert/expert.h"

bool expertdefendsalone(signed char person) {
    return expertdefence(viewofseat(person)).front().alone;
}

bool expertfarms(signed char person) {
    return expertfarmer(viewofseat(person)).front().trade;
}
