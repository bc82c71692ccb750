#include "soak/soak_stop.h"

#include <signal.h>
#include <unistd.h>

namespace {

constexpr int stopsignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile sig_atomic_t stopsignal = 0;

void onstopsignal(int signal) {
    stopsignal = signal;
}

void setstophandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait for a child is interrupted, so the run stops
    // after the games running now rather than after the next one.
    action.sa_flags = 0;
    for (int signal : stopsignals) {
        sigaction(signal, &action, nullptr);
    }
}

} // namespace

void catchstopsignals() {
    setstophandler(onstopsignal);
}

bool stoprequested() {
    return stopsignal != 0;
}

void defaultstopsignals() {
    setstophandler(SIG_DFL);
}

void dieofstopsignal() {
    const int signal = stopsignal;
    defaultstopsignals();
    raise(signal);
    _exit(128 + signal);
}
