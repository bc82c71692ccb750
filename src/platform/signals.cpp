#include "platform/signals.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

volatile std::sig_atomic_t termination_signalled = 0;
volatile std::sig_atomic_t resize_signalled = 0;

namespace {

constexpr int fatal_signals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

bool installed = false;
int wake_pipe[2] = {-1, -1};

// Filled at start-up; the crash handler may only read them.
char emergency_reset[512];
int emergency_reset_length = 0;
struct termios saved_settings;
volatile std::sig_atomic_t settings_saved = 0;

void wake() {
    if (wake_pipe[1] >= 0) {
        const char byte = 0;
        const int saved_errno = errno;
        [[maybe_unused]] const ssize_t ignored = write(wake_pipe[1], &byte, 1);
        errno = saved_errno;
    }
}

void on_termination(int) {
    termination_signalled = 1;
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

void on_terminate() {
    restore_terminal_in_emergency();
    take_default_action(SIGABRT);
}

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
    handle(SIGTERM, on_termination);
    handle(SIGHUP, on_termination);
    handle(SIGWINCH, on_resize);
    handle(SIGINT, SIG_IGN);
    handle(SIGQUIT, SIG_IGN);
    use_alternate_stack();
    for (int signal_number : fatal_signals) {
        handle(signal_number, on_crash, SA_ONSTACK);
    }
    std::set_terminate(on_terminate);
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

bool signals_take_resize() {
    if (resize_signalled == 0) {
        return false;
    }
    resize_signalled = 0;
    return true;
}
