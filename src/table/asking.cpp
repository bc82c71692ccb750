/*
 * Keeps the current question in now; nested scopes save and restore it like a stack, so they must
 * end in reverse order.
 */
#include "table/asking.h"

namespace {

ASKED now;
QUESTIONWATCHER watcher = nullptr;

} // namespace

ASKED asked() {
    return now;
}

ASKINGSCOPE::ASKINGSCOPE(ASKING asking, signed char chair, bool stuck) : interrupted(now) {
    now = {asking, chair, stuck};
    if (watcher != nullptr) {
        watcher(now);
    }
}

void watchquestions(QUESTIONWATCHER questionwatcher) {
    watcher = questionwatcher;
}

ASKINGSCOPE::~ASKINGSCOPE() {
    now = interrupted;
}
