/*
 * Picks an actual sample from a sorted copy, without interpolating.
 */
#include "stats.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) {
        throw std::invalid_argument("no samples");
    }
    std::sort(samples.begin(), samples.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    // Share 0.5 of 20 samples gives rank 10, index 9; share 0 is raised to rank 1.
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}
