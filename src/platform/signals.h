// Signals: termination and hang-up end the run as the quit key does; Ctrl-C
// from outside does nothing; a crash restores the terminal and then takes the
// signal's default action.
#pragma once

void signals_install();
// Set once SIGTERM or SIGHUP arrived (or the terminal went away).
bool signals_termination_requested();
void signals_request_termination();
// A descriptor that becomes readable when a signal arrived, for poll().
int signals_wake_fd();
// Bytes written to the terminal by the crash handler before it re-raises.
void signals_set_emergency_reset(const char* bytes, int length);
