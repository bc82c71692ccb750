// Prints the figures of the game's responsiveness and footprint, one line
// each: all of them, or the groups named after the game binary.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "figures.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: %s path/to/euchre [startup idle click clock rss games bytes expert]...\n",
            argv[0]);
        return 2;
    }
    const std::string binary = argv[1];
    const std::vector<std::pair<std::string, std::function<void()>>> groups = {
        {"startup", [&] { measure_startup(binary); }},
        {"idle", [&] { measure_idle_and_key_latency(binary); }},
        {"click", [&] { measure_click_latency(binary); }},
        {"clock", measure_clock},
        {"rss", [&] { measure_peak_rss(binary); }},
        {"games", measure_games_per_second},
        {"bytes", measure_bytes_per_game},
        {"expert", measure_expert},
    };
    const std::vector<std::string> chosen(argv + 2, argv + argc);
    try {
        for (const auto& [name, measure] : groups) {
            if (chosen.empty() || std::find(chosen.begin(), chosen.end(), name) != chosen.end()) {
                measure();
            }
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench: failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
