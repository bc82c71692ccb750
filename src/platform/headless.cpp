#include "platform/headless.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/speaker.h"

namespace {

struct Headless {
    bool running = false;
    std::int64_t clock_ns = 0;
    std::function<void()> hook;
    // A hook that itself waits must not call itself without end.
    bool in_hook = false;
    std::multimap<std::int64_t, std::function<void()>> arrivals;
};

Headless headless;

class HookGuard {
  public:
    HookGuard() { headless.in_hook = true; }
    ~HookGuard() { headless.in_hook = false; }
    HookGuard(const HookGuard&) = delete;
    HookGuard& operator=(const HookGuard&) = delete;
};

// Calls the wait hook, unless none is set or it is already running.
void call_hook() {
    if (!headless.hook || headless.in_hook) {
        return;
    }
    HookGuard guard;
    headless.hook();
}

std::int64_t virtual_now() {
    return headless.clock_ns;
}

// Moves virtual time to the deadline, or to the first input due by then and feeds it.
bool virtual_wait_until(std::int64_t deadline_ns) {
    call_hook();
    const auto next = headless.arrivals.begin();
    if (next != headless.arrivals.end() && next->first <= deadline_ns) {
        headless.clock_ns = std::max(headless.clock_ns, next->first);
        const std::function<void()> feed = std::move(next->second);
        headless.arrivals.erase(next);
        feed();
        return true;
    }
    headless.clock_ns = std::max(headless.clock_ns, deadline_ns);
    return false;
}

void no_input() {}

void no_present() {}

} // namespace

void headless_start(const HeadlessOptions& options) {
    headless.running = true;
    headless.clock_ns = 0;
    mouse_set_present(options.mouse);
    speaker_start_recorder();
    machine_start({virtual_now, virtual_wait_until, no_input, no_present});
}

void headless_on_wait(std::function<void()> hook) {
    headless.hook = std::move(hook);
}

void headless_input_at(std::int64_t clock_ns, std::function<void()> feed) {
    headless.arrivals.emplace(clock_ns, std::move(feed));
}

void headless_stop() {
    speaker_stop();
    machine_reset();
    headless = Headless{};
}

bool headless_running() {
    return headless.running;
}
