/*
 * Offers every chair its default player, asking playsexpert for each of chairs 0 to 2.
 */
#include "seat/seating.h"

#include "cards/eutable.h"
#include "expert/expert.h"
#include "seat/classicseat.h"
#include "seat/expertseat.h"
#include "seat/humanseat.h"

namespace {

// Static, because offerchair keeps only a pointer to the seat it is given.
HumanSeat humanseat;
ClassicSeat classicseats[3];
ExpertSeat expertseats[3];

} // namespace

void takeseats() {
    offerchair(human, humanseat);
    for (signed char chair = 0; chair < 3; ++chair) {
        if (playsexpert(chair)) {
            offerchair(chair, expertseats[chair]);
        } else {
            offerchair(chair, classicseats[chair]);
        }
    }
}
