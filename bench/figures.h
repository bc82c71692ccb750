// The groups of figures, each printing its own lines.
#pragma once

#include <string>

// The real binary in a pseudo-terminal.
void measure_startup(const std::string& binary);
void measure_idle_and_key_latency(const std::string& binary);
void measure_click_latency(const std::string& binary);
void measure_peak_rss(const std::string& binary);
void measure_resume_and_undo(const std::string& binary);

// The machine's real clock through the terminal back end, in a child.
void measure_clock();

// Whole games of the program run inside the benchmark.
void measure_games_per_second();
void measure_bytes_per_game();

// The expert's decision times and the open-hand search's speed.
void measure_expert();

// The review of a stored hand, and what weighing a hand's decisions costs.
void measure_review();
