// Prints the figures of the game's responsiveness and footprint, one line
// each: all of them, or the groups named after the game binary.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "figures.h"
#include "work_folder.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: %s path/to/euchre [startup idle click clock rss resume games bytes "
                     "expert review]...\n",
                     argv[0]);
        return 2;
    }
    // The games run in folders of their own, so a path given relative to
    // here must be made whole first.
    const std::string binary = std::filesystem::absolute(argv[1]).string();
    // Every game of the bench, in this process or a child, keeps its history
    // here and never in the user's own.
    const WorkFolder history(10, "");
    setenv("XDG_DATA_HOME", history.path().c_str(), 1);
    const std::vector<std::pair<std::string, std::function<void()>>> groups = {
        {"startup", [&] { measure_startup(binary); }},
        {"idle", [&] { measure_idle_and_key_latency(binary); }},
        {"click", [&] { measure_click_latency(binary); }},
        {"clock", measure_clock},
        {"rss", [&] { measure_peak_rss(binary); }},
        {"resume", [&] { measure_resume_and_undo(binary); }},
        {"games", measure_games_per_second},
        {"bytes", measure_bytes_per_game},
        {"expert", measure_expert},
        {"review", measure_review},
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
