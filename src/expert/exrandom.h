// The expert's own random numbers, apart from the game's generator so that
// asking the expert never moves the deal of a seeded game.
#pragma once

#include <array>
#include <cstdint>

class ExpertRandom {
  public:
    explicit ExpertRandom(std::uint64_t seed) : state(seed) {}
    // The next 64 bits of the sequence.
    std::uint64_t next();
    // 0 to n - 1.
    int below(int n);
    // 0 to 1.
    double unit();
    // The 24 card numbers in a random order.
    std::array<signed char, 24> shuffleddeck();

  private:
    std::uint64_t state;
};

// A seed from a run of bytes, so that one view of the table always gives the
// same draws.
std::uint64_t seedofbytes(const signed char* bytes, int count, std::uint64_t seed);
