// The program's one random generator: 0 to 32767.
#pragma once

void random_seed(unsigned seed);
int random_next();
// Tests: the next draws return these values, in order, before the generator
// resumes.
void random_force_next(int value);
// Tests: the power-on seed, and no forced values left.
void random_reset();
