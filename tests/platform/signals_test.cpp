/*
 * Signals are raised in child processes, and the outcome is judged by how the child ends: exit
 * code 0 for a passed check, or death by the expected signal. The ordinary cases look at the
 * request flags and at the descriptor that wakes a waiting poll. The crash cases send standard
 * output to a file, which the parent reads once the child is dead, to see that the terminal reset
 * was written.
 */
#include "platform/signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Each case runs in a child process: installing handlers would otherwise
// change how the whole test program treats its own signals.
class SignalsTest : public ::testing::Test {
  protected:
    // In this style the child starts the test program afresh and runs the test from its beginning,
    // SetUp included, instead of going on from a bare fork.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

bool wake_fd_readable() {
    // With a timeout of 0 poll only looks and does not wait, so an unwoken descriptor gives false
    // at once.
    pollfd descriptor{signals_wake_fd(), POLLIN, 0};
    return poll(&descriptor, 1, 0) == 1;
}

[[noreturn]] void exit_with(bool passed) {
    // Ends the child without running exit handlers or static destructors, and passes the result on
    // as the exit code.
    std::_Exit(passed ? 0 : 1);
}

TEST_F(SignalsTest, TerminationAndHangUpAskTheRunToEndAndWakeTheWait) {
    for (int signal_number : {SIGTERM, SIGHUP}) {
        // The flag and the descriptor are also read before the signal, so a state set from the
        // start cannot pass. A raised signal is handled before raise returns, so the result can be
        // checked on the next line.
        EXPECT_EXIT(
            {
                signals_install();
                const bool quiet_before = !signals_termination_requested() && !wake_fd_readable();
                raise(signal_number);
                exit_with(quiet_before && signals_termination_requested() && wake_fd_readable());
            },
            ::testing::ExitedWithCode(0), "")
            << "signal " << signal_number;
    }
}

TEST_F(SignalsTest, InterruptAndQuitFromOutsideDoNothing) {
    EXPECT_EXIT(
        {
            signals_install();
            raise(SIGINT);
            raise(SIGQUIT);
            exit_with(!signals_termination_requested());
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(SignalsTest, AResizeIsTakenOnce) {
    // Taking the resize clears its flag but leaves the wake descriptor readable, which is why that
    // can be checked last.
    EXPECT_EXIT(
        {
            signals_install();
            const bool none_yet = !signals_take_resize();
            raise(SIGWINCH);
            const bool taken = signals_take_resize();
            exit_with(none_yet && taken && !signals_take_resize() && wake_fd_readable());
        },
        ::testing::ExitedWithCode(0), "");
}

// The write that raised them fails instead, and the writer handles that.
TEST_F(SignalsTest, BrokenPipesAndFileSizeLimitsEndNothing) {
    // Both signals are first put back to their default action, which ends the process. An ignore
    // inherited from the parent would otherwise let the test pass without signals_install doing
    // anything.
    EXPECT_EXIT(
        {
            signal(SIGPIPE, SIG_DFL);
            signal(SIGXFSZ, SIG_DFL);
            signals_install();
            raise(SIGPIPE);
            raise(SIGXFSZ);
            exit_with(!signals_termination_requested());
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(SignalsTest, SignalsAParentBlockedAreUnblocked) {
    // A signal mask is inherited across fork and exec, and a blocked signal stays pending without
    // reaching its handler. Calling sigprocmask with a null set changes nothing and just reports
    // the current mask.
    EXPECT_EXIT(
        {
            sigset_t blocked;
            sigemptyset(&blocked);
            for (int signal_number : {SIGTERM, SIGHUP, SIGWINCH, SIGCONT, SIGUSR1}) {
                sigaddset(&blocked, signal_number);
            }
            sigprocmask(SIG_BLOCK, &blocked, nullptr);
            signals_install();
            sigset_t now;
            sigprocmask(SIG_BLOCK, nullptr, &now);
            bool none_blocked = true;
            for (int signal_number : {SIGTERM, SIGHUP, SIGWINCH, SIGCONT, SIGUSR1}) {
                // Compared with 0 because sigismember answers -1 on an error, which must not pass
                // as unblocked.
                none_blocked = none_blocked && sigismember(&now, signal_number) == 0;
            }
            exit_with(none_blocked);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(SignalsTest, AContinueIsTakenOnce) {
    EXPECT_EXIT(
        {
            signals_install();
            const bool none_yet = !signals_take_continue();
            raise(SIGCONT);
            const bool taken = signals_take_continue();
            exit_with(none_yet && taken && !signals_take_continue() && wake_fd_readable());
        },
        ::testing::ExitedWithCode(0), "");
}

// The crash handler writes the prepared reset to standard output, here a
// file, and the process still dies of the signal.
class CrashTest : public SignalsTest {
  protected:
    void SetUp() override {
        SignalsTest::SetUp();
        // Other runs of these tests may share the temporary folder, and the
        // death test's child runs SetUp again in a process of its own: the
        // file is named for the case and this process, and the child finds
        // the name in its environment.
        if (const char* inherited = std::getenv(path_variable)) {
            path_ = inherited;
            return;
        }
        path_ = ::testing::TempDir() + "signals_crash_output." +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "." +
                std::to_string(getpid());
        // Set before the child is started, as it gets its environment at that moment.
        setenv(path_variable, path_.c_str(), 1);
        std::remove(path_.c_str());
    }
    void TearDown() override {
        std::remove(path_.c_str());
        // Without this the next case in the same process would take the old name for an inherited
        // one and skip choosing its own.
        unsetenv(path_variable);
    }

    static constexpr const char* path_variable = "SIGNALS_TEST_CRASH_OUTPUT";

    void send_output_to_file() const {
        // Truncating gives each child an empty file, so output left by the previous signal in a
        // loop cannot satisfy the check.
        const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDOUT_FILENO);
        close(fd);
        signals_install();
        // Five is the length of the text without its closing zero.
        signals_set_emergency_reset("RESET", 5);
    }

    std::string output() const {
        std::ifstream file(path_);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::string path_;
};

TEST_F(CrashTest, ACrashSignalWritesTheResetAndTakesItsDefaultAction) {
    // The default action of all of these ends the process. KilledBySignal asks for the same signal
    // that was raised, so a handler that wrote the reset and then exited normally would fail here.
    for (int signal_number :
         {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGSYS,
          SIGTRAP, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSTKFLT, SIGRTMIN, SIGRTMAX}) {
        EXPECT_EXIT(
            {
                send_output_to_file();
                raise(signal_number);
            },
            ::testing::KilledBySignal(signal_number), "")
            << "signal " << signal_number;
        EXPECT_EQ(output(), "RESET") << "signal " << signal_number;
    }
}

TEST_F(CrashTest, AnUncaughtExceptionWritesTheResetAndAborts) {
    // With no handler of its own std::terminate calls abort, so this reaches the crash path
    // through SIGABRT. An exact match of the output also shows the reset was written once.
    EXPECT_EXIT(
        {
            send_output_to_file();
            std::terminate();
        },
        ::testing::KilledBySignal(SIGABRT), "");
    EXPECT_EQ(output(), "RESET");
}

} // namespace
