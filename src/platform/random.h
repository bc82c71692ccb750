// The program's one random generator: 0 to 32767.
#pragma once

#include <cstdint>

void random_seed(unsigned seed);
// The next draw; values forced by a test come first.
int random_next();
// The generator's whole state, to take up a sequence again later.
std::uint64_t random_state();
void random_set_state(std::uint64_t state);
// Tests: the next draws return these values, in order, before the generator
// resumes.
void random_force_next(int value);
// Tests: the power-on seed, and no forced values left.
void random_reset();
