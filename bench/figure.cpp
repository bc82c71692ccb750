#include "figure.h"

#include <cstdio>

void print_figure(const char* name, double value, const char* unit, int decimals) {
    std::printf("bench: %s %.*f %s\n", name, decimals, value, unit);
    std::fflush(stdout);
}
