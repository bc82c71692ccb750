// Order statistics over a set of samples.
#pragma once

#include <vector>

// The sample below which the given share (0 to 1) of the samples lies,
// by the nearest rank.
double percentile(std::vector<double> samples, double share);
