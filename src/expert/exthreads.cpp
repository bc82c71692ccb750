#include "expert/exthreads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Fewer deals than this a thread are not worth waking a helper for: the
// soak's and the tests' small samples stay on the calling thread.
constexpr int dealsathread = 16;

// The game's own default: a few of the machine's cores, so that a decision
// is solved sooner without taking the whole machine.
int defaulthelpers() {
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, 4) - 1;
}

// Helper threads that wait for a batch of deals and take them one at a time
// with the caller, so a slow deal holds up no one else's.
class DealPool {
  public:
    ~DealPool() {
        {
            std::lock_guard<std::mutex> lock(guard);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& helper : helpers) {
            helper.join();
        }
    }

    // Only counts them: the helpers start at the first batch that needs
    // them, so a process that forks before deciding forks no threads.
    void resize(int helpercount) {
        std::lock_guard<std::mutex> lock(guard);
        wanted = helpercount;
    }

    int size() const { return wanted; }

    void run(int count, const std::function<void(int)>& work) {
        int helping = std::min(wanted, count / dealsathread - 1);
        if (helping <= 0) {
            for (int n = 0; n < count; ++n) {
                work(n);
            }
            return;
        }
        starthelpers();
        {
            std::lock_guard<std::mutex> lock(guard);
            job = &work;
            total = count;
            next = 0;
            busy = helping;
            inbatch = helping;
            ++batch;
        }
        wake.notify_all();
        takedeals(work, count);
        std::unique_lock<std::mutex> lock(guard);
        done.wait(lock, [this] { return busy == 0; });
        job = nullptr;
    }

  private:
    void starthelpers() {
        while (static_cast<int>(helpers.size()) < wanted) {
            int index = static_cast<int>(helpers.size());
            helpers.emplace_back([this, index, seen = batch] { serve(index, seen); });
        }
    }

    void takedeals(const std::function<void(int)>& work, int count) {
        for (int n = next++; n < count; n = next++) {
            work(n);
        }
    }

    // A helper's life: each batch it is counted in, it takes deals until none are left.
    void serve(int index, long seen) {
        std::unique_lock<std::mutex> lock(guard);
        for (;;) {
            wake.wait(lock, [&] { return stopping || batch != seen; });
            if (stopping) {
                return;
            }
            seen = batch;
            if (index >= inbatch) {
                continue;
            }
            const std::function<void(int)>& work = *job;
            int count = total;
            lock.unlock();
            takedeals(work, count);
            lock.lock();
            if (--busy == 0) {
                done.notify_one();
            }
        }
    }

    std::vector<std::thread> helpers;
    int wanted = defaulthelpers();
    // The helpers that take part in the batch under way.
    int inbatch = 0;
    std::mutex guard;
    std::condition_variable wake;
    std::condition_variable done;
    const std::function<void(int)>* job = nullptr;
    int total = 0;
    std::atomic<int> next{0};
    int busy = 0;
    long batch = 0;
    bool stopping = false;
};

DealPool& dealpool() {
    static DealPool pool;
    return pool;
}

} // namespace

void setexpertthreads(int count) {
    dealpool().resize(std::max(1, count) - 1);
}

int expertthreads() {
    return dealpool().size() + 1;
}

void foreachdeal(int count, const std::function<void(int)>& work) {
    dealpool().run(count, work);
}
