#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "platform/keyboard.h"
#include "platform/signals.h"
#include "platform/terminal_backend.h"

namespace {

// The reader takes standard input, so each case runs in a child process
// with a pipe in its place.
class TerminalInputTest : public ::testing::Test {
  protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Writes the bytes into a pipe on standard input, closed unless told.
void input_from_pipe(const std::string& bytes, bool close_after) {
    int ends[2];
    if (pipe(ends) != 0 || write(ends[1], bytes.data(), bytes.size()) < 0) {
        std::_Exit(2);
    }
    dup2(ends[0], STDIN_FILENO);
    close(ends[0]);
    if (close_after) {
        close(ends[1]);
    }
}

// The console bytes as numbers, "+alt" after one read with Alt held.
std::string typed_keys() {
    std::string keys;
    while (keyboard_pending() > 0) {
        keys += (keys.empty() ? "" : " ") + std::to_string(dos_read_key());
        keys += bios_shift_state() == shift_alt ? "+alt" : "";
    }
    return keys;
}

[[noreturn]] void exit_with(bool passed) {
    std::_Exit(passed ? 0 : 1);
}

TEST_F(TerminalInputTest, ArrivedBytesBecomeConsoleKeys) {
    EXPECT_EXIT(
        {
            input_from_pipe("a\x1b[A\x1b \r", false);
            terminal_input_start();
            terminal_poll_input();
            exit_with(typed_keys() == "97 0 72 32+alt 13" && !signals_termination_requested());
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(TerminalInputTest, EndOfInputEndsTheRunAndIsNotReadAgain) {
    EXPECT_EXIT(
        {
            input_from_pipe("x", true);
            terminal_input_start();
            terminal_poll_input();
            const bool ended = signals_termination_requested() && typed_keys() == "120";
            // Whatever stands on standard input now is no longer read.
            input_from_pipe("y", true);
            terminal_wait_until(terminal_now_ns());
            exit_with(ended && keyboard_pending() == 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
