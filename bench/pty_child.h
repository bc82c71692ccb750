// A process on the far side of an 80 x 25 pseudo-terminal: the real game
// binary, or a function of the benchmark run in a forked child. The parent
// reads everything the child writes to the terminal, noting when each piece
// arrived, and types into it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

using bench_clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Runs in the child with the terminal as its standard streams; it may write
// its results to the descriptor it is given. It returns the exit status.
using ChildBody = std::function<int(int results_fd)>;

ChildBody exec_binary(const std::string& binary, const std::vector<std::string>& arguments);

class PtyChild {
  public:
    PtyChild(const std::filesystem::path& folder, const ChildBody& body);
    ~PtyChild();
    PtyChild(const PtyChild&) = delete;
    PtyChild& operator=(const PtyChild&) = delete;

    void type(const std::string& bytes);
    // Reads what arrives within the timeout; false when nothing came.
    bool read_for(milliseconds timeout);
    // Reads until nothing arrives for `quiet`, at most for `limit`.
    void read_until_quiet(milliseconds quiet, milliseconds limit);
    // Reads until the text shows in the output after the mark.
    bool wait_for_text(const std::string& text, milliseconds limit);
    // Later searches look only at output from here on.
    void mark();
    // Whether the text came after the mark (reads nothing).
    bool seen(const std::string& text) const;

    std::size_t bytes_received() const { return output.size(); }
    bench_clock::time_point started() const { return start; }
    bench_clock::time_point last_arrival() const { return arrival; }
    // CPU time the child has used so far, from the scheduler's account.
    double cpu_seconds() const;
    // Waits for the end while taking in output; false when the limit passed
    // with the child still running.
    bool wait_exit(milliseconds limit);
    const rusage& usage() const { return final_usage; }
    int status() const { return final_status; }
    // What the body wrote to its results descriptor (after wait_exit).
    const std::string& results() const { return result_text; }

  private:
    void read_results();

    pid_t pid = -1;
    int master = -1;
    int results_read = -1;
    bool running = false;
    bool open = true;
    std::string output;
    std::size_t marked = 0;
    bench_clock::time_point start;
    bench_clock::time_point arrival;
    rusage final_usage{};
    int final_status = -1;
    std::string result_text;
};
