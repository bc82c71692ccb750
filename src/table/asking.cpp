#include "table/asking.h"

namespace {

ASKED now;

} // namespace

ASKED asked() {
    return now;
}

ASKINGSCOPE::ASKINGSCOPE(ASKING asking, signed char chair, bool stuck) : interrupted(now) {
    now = {asking, chair, stuck};
}

ASKINGSCOPE::~ASKINGSCOPE() {
    now = interrupted;
}
