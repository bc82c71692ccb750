/*
 * Runs a body of code in a forked child on a pseudo-terminal of 80 by 25 and gathers what it
 * writes there. Terminal output enters through read_for alone, which also stamps its arrival; the
 * other waits are loops around it. A separate pipe carries the child's results, which wait_exit
 * collects once the child has ended.
 */
#include "pty_child.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void run_child(const std::filesystem::path& folder, const ChildBody& body,
                            int results_fd) {
    if (chdir(folder.c_str()) != 0) {
        _exit(126);
    }
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    const int status = body(results_fd);
    close(results_fd);
    // _exit leaves out the exit handlers and stdio buffers copied from the parent, whose pending
    // output would otherwise be written twice.
    _exit(status);
}

} // namespace

ChildBody exec_binary(const std::string& binary, const std::vector<std::string>& arguments) {
    return [binary, arguments](int results_fd) {
        close(results_fd);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(binary.c_str()));
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Reached only when execv fails, as on success it does not return.
        return 127;
    };
}

PtyChild::PtyChild(const std::filesystem::path& folder, const ChildBody& body) {
    int results[2];
    if (pipe(results) != 0) {
        throw std::runtime_error("pipe failed");
    }
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    // Taken before the fork, so times counted from start include creating the process.
    start = bench_clock::now();
    arrival = start;
    pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid < 0) {
        throw std::runtime_error("forkpty failed");
    }
    if (pid == 0) {
        close(results[0]);
        run_child(folder, body, results[1]);
    }
    // The parent must give up its own write end, or read_results would never meet the end of the
    // pipe.
    close(results[1]);
    results_read = results[0];
    running = true;
}

PtyChild::~PtyChild() {
    if (running) {
        kill(pid, SIGKILL);
        // Reaps the killed child so that no zombie is left behind.
        waitpid(pid, nullptr, 0);
    }
    close(master);
    close(results_read);
}

void PtyChild::type(const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = write(master, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno != EINTR) {
            throw std::runtime_error("writing to the terminal failed");
        }
        // An interrupted write returns -1, adds nothing and is tried again.
        written += count > 0 ? static_cast<std::size_t>(count) : 0;
    }
}

// Makes at most one read. False can mean silence, an interruption or a closed terminal; only the
// last clears open.
bool PtyChild::read_for(milliseconds timeout) {
    if (!open) {
        return false;
    }
    pollfd descriptor{master, POLLIN, 0};
    if (poll(&descriptor, 1, static_cast<int>(timeout.count())) <= 0) {
        return false;
    }
    char bytes[65536];
    const ssize_t count = read(master, bytes, sizeof bytes);
    if (count <= 0) {
        // EIO: every holder of the terminal's other side has closed it.
        open = count < 0 && (errno == EINTR || errno == EAGAIN);
        return false;
    }
    arrival = bench_clock::now();
    output.append(bytes, static_cast<std::size_t>(count));
    return true;
}

void PtyChild::read_until_quiet(milliseconds quiet, milliseconds limit) {
    const auto end = bench_clock::now() + limit;
    // Each arrival starts the quiet period afresh, so steady output ends the loop only at the
    // limit, which the last wait may overrun by up to one quiet period.
    while (bench_clock::now() < end && read_for(quiet)) {
    }
}

bool PtyChild::wait_for_text(const std::string& text, milliseconds limit) {
    const auto end = bench_clock::now() + limit;
    while (!seen(text)) {
        const auto left = std::chrono::duration_cast<milliseconds>(end - bench_clock::now());
        if (left.count() <= 0 || !open) {
            return false;
        }
        read_for(std::min(left, milliseconds(50)));
    }
    return true;
}

void PtyChild::mark() {
    marked = output.size();
}

bool PtyChild::seen(const std::string& text) const {
    // Searches the joined output, so a text split over two reads is still found.
    return output.find(text, marked) != std::string::npos;
}

// The first field of schedstat is the time spent on a processor, in
// nanoseconds: much finer than the clock ticks of /proc/<pid>/stat.
double PtyChild::cpu_seconds() const {
    std::ifstream file("/proc/" + std::to_string(pid) + "/schedstat");
    long long nanoseconds = 0;
    if (!(file >> nanoseconds)) {
        throw std::runtime_error("no schedstat for the child");
    }
    return static_cast<double>(nanoseconds) / 1e9;
}

// Keeps reading the terminal while it waits, since a child with a full terminal buffer would block
// and never end. On false the child is still running, and the destructor kills it if nothing else
// ends it.
bool PtyChild::wait_exit(milliseconds limit) {
    const auto end = bench_clock::now() + limit;
    while (running) {
        int status = 0;
        if (wait4(pid, &status, WNOHANG, &final_usage) == pid) {
            running = false;
            final_status = status;
            break;
        }
        if (bench_clock::now() > end) {
            return false;
        }
        // With the terminal closed read_for returns at once; the short sleep keeps this loop from
        // spinning until the child can be reaped.
        if (!read_for(milliseconds(10)) && !open) {
            usleep(1000);
        }
    }
    // Output written just before the exit may still be waiting.
    while (read_for(milliseconds(0))) {
    }
    // The pipe is read only now, so a child's results must fit in the pipe's buffer.
    read_results();
    return true;
}

void PtyChild::read_results() {
    char bytes[4096];
    ssize_t count = 0;
    while ((count = read(results_read, bytes, sizeof bytes)) > 0) {
        result_text.append(bytes, static_cast<std::size_t>(count));
    }
}
