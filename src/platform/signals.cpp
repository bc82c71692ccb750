#include "platform/signals.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <sys/time.h>
#include <termios.h>
#include <unistd.h>

volatile std::sig_atomic_t termination_signalled = 0;
volatile std::sig_atomic_t resize_signalled = 0;
volatile std::sig_atomic_t continue_signalled = 0;

namespace {

constexpr int fatal_signals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
// Signals nobody sends a game on purpose, but whose default action ends the
// process: they end it too, with the terminal put back first. The real-time
// signals are such signals as well.
constexpr int deadly_signals[] = {SIGUSR1,   SIGUSR2, SIGXCPU, SIGSYS, SIGTRAP,
                                  SIGVTALRM, SIGPROF, SIGIO,   SIGPWR, SIGSTKFLT};
// A termination that has not ended the run by then means the run is stuck,
// in practice writing to a terminal that reads nothing (a stalled link).
// Half a second leaves the rest of the second the run has to end in.
constexpr long termination_grace_ns = 500'000'000;

bool installed = false;
int wake_pipe[2] = {-1, -1};

// Filled at start-up; the crash handler may only read them.
char emergency_reset[512];
int emergency_reset_length = 0;
struct termios saved_settings;
volatile std::sig_atomic_t settings_saved = 0;

// Makes the wake descriptor readable; safe inside a signal handler.
void wake() {
    if (wake_pipe[1] >= 0) {
        const char byte = 0;
        const int saved_errno = errno;
        [[maybe_unused]] const ssize_t ignored = write(wake_pipe[1], &byte, 1);
        errno = saved_errno;
    }
}

// The watchdog's SIGALRM goes to the thread that installed the handlers
// (the one that writes to the terminal), so that it interrupts that write
// and no other thread's wait.
timer_t watchdog;
bool watchdog_made = false;

// Makes the watchdog's timer for this thread; where none can be made, the process's
// interval timer stands in.
void make_watchdog() {
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = SIGALRM;
    event._sigev_un._tid = gettid();
    watchdog_made = timer_create(CLOCK_MONOTONIC, &event, &watchdog) == 0;
}

// Arms the watchdog to go off once the grace for a termination is over.
void start_watchdog() {
    if (!watchdog_made) {
        itimerval when{};
        when.it_value.tv_usec = termination_grace_ns / 1000;
        setitimer(ITIMER_REAL, &when, nullptr);
        return;
    }
    itimerspec when{};
    when.it_value.tv_nsec = termination_grace_ns;
    timer_settime(watchdog, 0, &when, nullptr);
}

// SIGTERM and SIGHUP: asks for the end of the run and arms the watchdog.
void on_termination(int) {
    if (termination_signalled == 0) {
        start_watchdog();
    }
    termination_signalled = 1;
    wake();
}

void on_continue(int) {
    continue_signalled = 1;
    wake();
}

void on_resize(int) {
    resize_signalled = 1;
    wake();
}

// Async-signal-safe calls only: the program may have crashed anywhere.
void restore_terminal_in_emergency() {
    if (emergency_reset_length > 0) {
        [[maybe_unused]] const ssize_t ignored =
            write(STDOUT_FILENO, emergency_reset, static_cast<size_t>(emergency_reset_length));
    }
    if (settings_saved) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
    }
}

// Raises the signal again, unblocked, with its default action.
void take_default_action(int signal_number) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal_number);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(signal_number);
}

void on_crash(int signal_number) {
    restore_terminal_in_emergency();
    take_default_action(signal_number);
}

void write_without_waiting(int descriptor, const char* bytes, int length) {
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0) {
        return;
    }
    fcntl(descriptor, F_SETFL, flags | O_NONBLOCK);
    [[maybe_unused]] const ssize_t ignored = write(descriptor, bytes, static_cast<size_t>(length));
    fcntl(descriptor, F_SETFL, flags);
}

// The run is blocked writing to the terminal. Its output goes to /dev/null
// from here on, so that the blocked write finishes and the run can end as
// asked, writing EUCHRE.CFG on its way out; the terminal gets its reset if
// it takes it at once.
void abandon_output() {
    const int terminal_output = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    if (terminal_output >= 0) {
        if (emergency_reset_length > 0) {
            write_without_waiting(terminal_output, emergency_reset, emergency_reset_length);
        }
        close(terminal_output);
    }
}

// The watchdog abandons the output after a termination; any other alarm is a crash.
void on_alarm(int signal_number) {
    if (termination_signalled != 0) {
        abandon_output();
        return;
    }
    on_crash(signal_number);
}

// An uncaught exception: the terminal put back, then the abort.
void on_terminate() {
    restore_terminal_in_emergency();
    take_default_action(SIGABRT);
}

// Installs a handler for one signal, masking no others while it runs.
void handle(int signal_number, void (*handler)(int), int flags = SA_RESTART) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal_number, &action, nullptr);
}

// A stack overflow is a crash too, and its handler needs a stack of its own.
void use_alternate_stack() {
    static char alternate_stack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternate_stack;
    stack.ss_size = sizeof alternate_stack;
    sigaltstack(&stack, nullptr);
}

// A parent may hand down signals blocked; those the game handles must reach it.
void unblock_handled_signals() {
    sigset_t handled;
    sigemptyset(&handled);
    for (int signal_number : {SIGTERM, SIGHUP, SIGWINCH, SIGCONT, SIGALRM}) {
        sigaddset(&handled, signal_number);
    }
    for (int signal_number : fatal_signals) {
        sigaddset(&handled, signal_number);
    }
    for (int signal_number : deadly_signals) {
        sigaddset(&handled, signal_number);
    }
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
        sigaddset(&handled, signal_number);
    }
    sigprocmask(SIG_UNBLOCK, &handled, nullptr);
}

// Opens the wake pipe non-blocking and closed on exec; both ends -1 without one.
void open_wake_pipe() {
    if (pipe(wake_pipe) != 0) {
        wake_pipe[0] = wake_pipe[1] = -1;
        return;
    }
    for (int fd : wake_pipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
}

} // namespace

void signals_install() {
    if (installed) {
        return;
    }
    installed = true;
    open_wake_pipe();
    make_watchdog();
    handle(SIGTERM, on_termination);
    handle(SIGHUP, on_termination);
    handle(SIGWINCH, on_resize);
    handle(SIGINT, SIG_IGN);
    handle(SIGQUIT, SIG_IGN);
    handle(SIGCONT, on_continue);
    // A failed write then returns an error, which the writer handles.
    handle(SIGPIPE, SIG_IGN);
    handle(SIGXFSZ, SIG_IGN);
    use_alternate_stack();
    for (int signal_number : fatal_signals) {
        handle(signal_number, on_crash, SA_ONSTACK);
    }
    for (int signal_number : deadly_signals) {
        handle(signal_number, on_crash, SA_ONSTACK);
    }
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
        handle(signal_number, on_crash, SA_ONSTACK);
    }
    handle(SIGALRM, on_alarm, SA_RESTART | SA_ONSTACK);
    std::set_terminate(on_terminate);
    unblock_handled_signals();
}

bool signals_termination_requested() {
    return termination_signalled != 0;
}

void signals_request_termination() {
    termination_signalled = 1;
    wake();
}

int signals_wake_fd() {
    return wake_pipe[0];
}

void signals_set_emergency_reset(const char* bytes, int length) {
    const int kept = std::clamp(length, 0, static_cast<int>(sizeof emergency_reset));
    emergency_reset_length = 0;
    std::memcpy(emergency_reset, bytes, static_cast<std::size_t>(kept));
    emergency_reset_length = kept;
}

void signals_save_terminal_settings() {
    settings_saved = tcgetattr(STDIN_FILENO, &saved_settings) == 0 ? 1 : 0;
}

bool signals_take_continue() {
    if (continue_signalled == 0) {
        return false;
    }
    continue_signalled = 0;
    return true;
}

bool signals_take_resize() {
    if (resize_signalled == 0) {
        return false;
    }
    resize_signalled = 0;
    return true;
}
