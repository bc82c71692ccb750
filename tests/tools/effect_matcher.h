// Matches what was heard against the game's five sound effects.
#pragma once

#include <vector>

#include "tools/tone_finder.h"

// How far the worst step of an effect was from its schedule.
struct EffectMatch {
    int type;
    double at_ms;
    double worst_frequency_error; // a fraction of the frequency
    double worst_length_error_ms;
};

// Sound that matched no effect: where, and what was heard.
struct UnmatchedSound {
    double at_ms;
    std::vector<HeardStep> steps;
};

struct EffectReport {
    std::vector<EffectMatch> effects;
    std::vector<UnmatchedSound> unmatched;
};

// Silences longer than this part one burst of sound from the next; the
// longest silence inside an effect is 20 ms.
constexpr double effect_gap_ms = 40.0;
constexpr double frequency_tolerance = 0.01;
// Each delay of the game may wake late on a busy machine, so a step made of
// two delays (one tone played twice) may be late twice over. Effects differ
// in their frequencies, so the lengths need no finer check than this.
constexpr double length_tolerance_ms = 10.0;

EffectReport match_effects(const std::vector<HeardStep>& steps);
