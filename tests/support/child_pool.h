// A few runs at a time, each in a child process of its own, so that a crash
// or a sanitizer's abort ends only that run. A child sends back one record
// of fixed size through a pipe; a child that dies instead counts as failed.
// Header only: the match tool uses it without the test libraries.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <utility>

template <typename KEY, typename RESULT> class ChildPool {
  public:
    // Called as each run ends: with its record, or with nullptr for a child
    // that died or sent less than a whole record.
    using Finished = std::function<void(const KEY& key, const RESULT* result)>;

    ChildPool(int jobcount, const char* name, Finished onfinish)
        : jobs(jobcount), program(name), finished(std::move(onfinish)) {}

    // Runs work in a new child, after waiting for a free place; work writes
    // its record to the descriptor it is given and ends the child.
    void start(const KEY& key, const std::function<void(int pipeout)>& work) {
        while (static_cast<int>(running.size()) >= jobs) {
            finishone();
        }
        int ends[2];
        if (pipe(ends) != 0) {
            die("pipe");
        }
        std::fflush(stdout);
        pid_t child = fork();
        if (child < 0) {
            die("fork");
        }
        if (child == 0) {
            close(ends[0]);
            work(ends[1]);
            _exit(0);
        }
        close(ends[1]);
        running[child] = CHILD{key, ends[0]};
    }

    void finishall() {
        while (!running.empty()) {
            finishone();
        }
    }

  private:
    struct CHILD {
        KEY key;
        int pipein;
    };

    void die(const char* what) {
        std::fprintf(stderr, "%s: %s failed\n", program, what);
        std::exit(2);
    }

    void finishone() {
        int status = 0;
        pid_t child = waitpid(-1, &status, 0);
        auto found = running.find(child);
        if (found == running.end()) {
            return;
        }
        RESULT result{};
        ssize_t got = read(found->second.pipein, &result, sizeof result);
        close(found->second.pipein);
        const bool whole = got == static_cast<ssize_t>(sizeof result) && WIFEXITED(status) &&
                           WEXITSTATUS(status) == 0;
        finished(found->second.key, whole ? &result : nullptr);
        running.erase(found);
    }

    int jobs;
    const char* program;
    Finished finished;
    std::map<pid_t, CHILD> running;
};
