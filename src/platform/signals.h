// Signals: termination and hang-up end the run as the quit key does, within
// a second even when the terminal has stopped reading; Ctrl-C from outside
// does nothing; a crash, or any other signal that would end the process,
// restores the terminal and then takes the signal's default action. SIGPIPE
// and SIGXFSZ are ignored: the write that caused them fails instead.
#pragma once

#include <csignal>

// Puts the handlers above in place, once; later calls do nothing.
void signals_install();
// Set once SIGTERM or SIGHUP arrived (or the terminal went away).
bool signals_termination_requested();
// Asks for the end of the run as SIGTERM does.
void signals_request_termination();
// A descriptor that becomes readable when a signal arrived, for poll().
int signals_wake_fd();
// Bytes written to the terminal by the crash handler before it re-raises.
void signals_set_emergency_reset(const char* bytes, int length);
// The crash handler also puts back the settings standard input has now
// (call before curses changes them).
void signals_save_terminal_settings();
// True once after each change of the window size (SIGWINCH).
bool signals_take_resize();
// True once after the process was continued (SIGCONT), whoever stopped it.
bool signals_take_continue();

// The flags the handlers set; tests put them back to 0.
extern volatile std::sig_atomic_t termination_signalled;
extern volatile std::sig_atomic_t resize_signalled;
extern volatile std::sig_atomic_t continue_signalled;
