#include "expert/exrandom.h"

std::uint64_t ExpertRandom::next() {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int ExpertRandom::below(int n) {
    return static_cast<int>((next() >> 33) % static_cast<std::uint64_t>(n));
}

double ExpertRandom::unit() {
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

std::uint64_t seedofbytes(const signed char* bytes, int count, std::uint64_t seed) {
    std::uint64_t h = seed ^ 0xcbf29ce484222325ULL;
    for (int n = 0; n < count; ++n) {
        h ^= static_cast<unsigned char>(bytes[n]);
        h *= 0x100000001b3ULL;
    }
    return h;
}
