// The threads a decision spreads its sampled deals over. Each deal's result
// is written to a place of its own and the results are summed in the deals'
// order afterwards, so a decision comes out the same to the last bit on one
// thread or on many; each thread solves with a solver of its own.
#pragma once

#include <functional>

// How many threads a decision uses, the calling one included; at least 1.
// Up to four of the machine's cores unless set; a batch of few deals stays on
// the calling thread.
void setexpertthreads(int count);
int expertthreads();

// Runs work(n) once for every n from 0 to count - 1, spread over the
// expert's threads, and returns when all are done. Each call may write only
// what belongs to its own n.
void foreachdeal(int count, const std::function<void(int)>& work);
