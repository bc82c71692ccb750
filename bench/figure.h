// One printed line per figure, in the form the bench target promises:
// "bench: NAME VALUE UNIT".
#pragma once

#include <string>
#include <vector>

void print_figure(const char* name, double value, const char* unit, int decimals);
// The median and the 99th percentile of samples in milliseconds, as
// STEM_p50 and STEM_p99.
void print_p50_and_p99_ms(const std::string& stem, const std::vector<double>& samples);
