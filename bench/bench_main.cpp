// Prints every figure of the game's responsiveness and footprint, one line
// each. The argument is the game binary to measure.
#include <cstdio>
#include <exception>
#include <string>

#include "figures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s path/to/euchre\n", argv[0]);
        return 2;
    }
    const std::string binary = argv[1];
    try {
        measure_startup(binary);
        measure_idle_and_key_latency(binary);
        measure_clock();
        measure_peak_rss(binary);
        measure_games_per_second();
        measure_bytes_per_game();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench: failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
