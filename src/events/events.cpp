/*
 * Keeps one list of listeners and calls them one after another, all before announce returns.
 */
#include "events/events.h"

#include <vector>

namespace {

std::vector<LISTENER>& listeners() {
    static std::vector<LISTENER> all;
    return all;
}

} // namespace

void listen(LISTENER listener) {
    listeners().push_back(listener);
}

void stoplistening() {
    listeners().clear();
}

void announce(const EVENT& event) {
    // A listener must not add or clear listeners, since this loop is walking the vector itself.
    for (LISTENER listener : listeners()) {
        listener(event);
    }
}
