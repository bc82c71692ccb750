#include "expert/exhouserules.h"

bool mustgoalone(const SEATVIEW& view, int seat, bool firstround) {
    return view.canadian != 0 && firstround && seat == (view.dealer ^ 2);
}
