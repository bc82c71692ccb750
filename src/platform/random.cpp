/*
 * Serves draws from a queue of forced values first, and from a 64-bit generator state once that
 * queue is empty.
 */
#include "platform/random.h"

#include <algorithm>
#include <cstdint>
#include <deque>

namespace {

constexpr int largest = 32767;
constexpr std::uint64_t power_on_seed = 1;

// SplitMix64: every seed gives a full-period sequence with well-mixed high
// bits, from which the 15-bit draws are taken.
struct Generator {
    std::uint64_t state = power_on_seed;

    int next() {
        state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        // Shifting by 49 keeps the top 15 bits, so a draw is 0 to 32767, the range forced values
        // are clamped to.
        return static_cast<int>(z >> 49);
    }
};

Generator generator;
std::deque<int> forced;

} // namespace

void random_seed(unsigned seed) {
    generator.state = seed;
}

int random_next() {
    if (forced.empty()) {
        return generator.next();
    }
    const int value = forced.front();
    forced.pop_front();
    return value;
}

std::uint64_t random_state() {
    return generator.state;
}

// Leaves the forced queue alone: values still in it come out before the restored sequence.
void random_set_state(std::uint64_t state) {
    generator.state = state;
}

void random_force_next(int value) {
    forced.push_back(std::clamp(value, 0, largest));
}

void random_reset() {
    generator = Generator{};
    forced.clear();
}
