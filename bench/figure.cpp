/*
 * Writes figures to standard output, flushing after each line; the percentile pair goes through
 * the single-figure printer, so both share one format.
 */
#include "figure.h"

#include <cstdio>

#include "stats.h"

void print_figure(const char* name, double value, const char* unit, int decimals) {
    std::printf("bench: %s %.*f %s\n", name, decimals, value, unit);
    std::fflush(stdout);
}

void print_p50_and_p99_ms(const std::string& stem, const std::vector<double>& samples) {
    print_figure((stem + "_p50").c_str(), percentile(samples, 0.5), "ms", 2);
    print_figure((stem + "_p99").c_str(), percentile(samples, 0.99), "ms", 2);
}
