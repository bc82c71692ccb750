/*
 * Steps a 64-bit state by a fixed amount and scrambles it, so the seed alone settles every later
 * draw.
 */
#include "expert/exrandom.h"

#include <cstddef>
#include <utility>

std::uint64_t ExpertRandom::next() {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int ExpertRandom::below(int n) {
    // n must be above 0. The shift leaves 31 bits, so the result fits an int.
    return static_cast<int>((next() >> 33) % static_cast<std::uint64_t>(n));
}

std::array<signed char, 24> ExpertRandom::shuffleddeck() {
    std::array<signed char, 24> deck;
    for (int n = 0; n < 24; ++n) {
        deck[static_cast<std::size_t>(n)] = static_cast<signed char>(n);
    }
    for (int n = 23; n > 0; --n) {
        std::swap(deck[static_cast<std::size_t>(n)], deck[static_cast<std::size_t>(below(n + 1))]);
    }
    return deck;
}

double ExpertRandom::unit() {
    // 53 bits over 2 to the 53rd: exact in a double and below 1.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

std::uint64_t seedofbytes(const signed char* bytes, int count, std::uint64_t seed) {
    std::uint64_t h = seed ^ 0xcbf29ce484222325ULL;
    for (int n = 0; n < count; ++n) {
        // Unsigned, so that -1 mixes in as 255 and not as 64 set bits.
        h ^= static_cast<unsigned char>(bytes[n]);
        h *= 0x100000001b3ULL;
    }
    return h;
}
