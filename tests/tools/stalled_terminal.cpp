// Runs a program on a pseudo-terminal whose reader stops: the output is read
// until a text shows, then no more; window size changes make the program
// redraw until it is blocked writing. Then a signal is sent, and the tool
// waits for the program to end.
//
//   stalled_terminal SIGNAL SECONDS TEXT PROGRAM [ARGUMENTS...]
//
// Prints how long the program took to end and its status; exits 0 when it
// ended within SECONDS with status 0, 1 otherwise.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "stalled_terminal: %s\n", message.c_str());
    std::exit(1);
}

// When the size differs from the current one, the kernel sends SIGWINCH to the terminal's
// foreground process group, which is what stall relies on.
void set_size(int master, unsigned short rows, unsigned short columns) {
    winsize size{};
    size.ws_row = rows;
    size.ws_col = columns;
    ioctl(master, TIOCSWINSZ, &size);
}

// The slave can be opened only after grantpt and unlockpt. O_NOCTTY keeps the terminal from
// becoming this tool's own controlling terminal.
int open_master(std::string& slave_name) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        fail("no pseudo-terminal");
    }
    slave_name = ptsname(master);
    set_size(master, 25, 80);
    return master;
}

pid_t start_on_slave(const std::string& slave_name, char** program) {
    const pid_t child = fork();
    if (child != 0) {
        return child;
    }
    // TIOCSCTTY works only for a session leader without a controlling terminal, and setsid makes
    // the child one. Without both, size changes would not signal the program.
    setsid();
    const int slave = open(slave_name.c_str(), O_RDWR);
    if (slave < 0) {
        std::_Exit(126);
    }
    ioctl(slave, TIOCSCTTY, 0);
    // Standard error is left alone, so the program's messages there go where the tool's own go.
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    close(slave);
    execvp(program[0], program);
    // Reached only when execvp fails. _Exit skips the exit handlers and buffered output copied
    // from the parent.
    std::_Exit(127);
}

void read_until(int master, const char* text, int seconds) {
    std::string seen;
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    // The search covers everything read so far, because the text may arrive split over two reads.
    while (seen.find(text) == std::string::npos) {
        if (Clock::now() > deadline) {
            fail(std::string("\"") + text + "\" did not show");
        }
        pollfd descriptor{master, POLLIN, 0};
        // The 100 ms limit brings the loop back to the deadline check even when the program prints
        // nothing.
        if (poll(&descriptor, 1, 100) <= 0) {
            continue;
        }
        char bytes[4096];
        const ssize_t count = read(master, bytes, sizeof bytes);
        // On Linux, reading a master whose slave side has been closed fails with EIO instead of
        // returning 0, so both count as the end.
        if (count <= 0) {
            fail("the program closed its terminal");
        }
        seen.append(bytes, static_cast<std::size_t>(count));
    }
}

// The system call the process waits in, from /proc.
bool blocked_writing(pid_t child) {
    std::ifstream file("/proc/" + std::to_string(child) + "/syscall");
    long number = -1;
    // For a process that is not blocked the file holds a word instead of a number; the extraction
    // then fails and stores 0, which on x86-64 is neither of the write calls.
    file >> number;
    return number == SYS_write || number == SYS_writev;
}

// Nothing reads the master during this loop, so each redraw adds to the terminal's buffer until a
// write no longer fits.
void stall(int master, pid_t child, int seconds) {
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    // Ten looks in a row, 20 ms apart, must find the program writing; a single look could catch a
    // write that is about to finish.
    int still_blocked = 0;
    for (int round = 0; still_blocked < 10; ++round) {
        if (Clock::now() > deadline) {
            fail("the program never blocked writing");
        }
        // The sizes alternate because an unchanged size sends no signal. The first round must
        // differ from the 25 by 80 set in open_master.
        if (round % 2 == 0) {
            set_size(master, 26, 81);
        } else {
            set_size(master, 25, 80);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        still_blocked = blocked_writing(child) ? still_blocked + 1 : 0;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SIGNAL MILLISECONDS TEXT PROGRAM [ARGUMENTS...]\n",
                     argv[0]);
        return 2;
    }
    const int signal_number = std::atoi(argv[1]);
    const int limit_ms = std::atoi(argv[2]);
    std::string slave_name;
    const int master = open_master(slave_name);
    const pid_t child = start_on_slave(slave_name, argv + 4);
    read_until(master, argv[3], 30);
    stall(master, child, 30);

    const auto sent = Clock::now();
    kill(child, signal_number);
    int status = 0;
    // WNOHANG makes waitpid return 0 while the program runs, so the time limit is checked about
    // every 10 ms.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() - sent > std::chrono::milliseconds(limit_ms)) {
            // SIGKILL cannot be caught or ignored, so the wait after it may block.
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            std::printf("still running %d ms after the signal\n", limit_ms);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count();
    // A program killed by signal 15 gives 143, so only one that handles the signal and exits with
    // 0 passes.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("ended after %lld ms with status %d\n", static_cast<long long>(took), code);
    // The master stays open until the program has ended: closing it earlier would hang up the
    // terminal and release the blocked write.
    close(master);
    return code == 0 ? 0 : 1;
}
