// Finds the tones of a recording of the speaker by its zero crossings: a
// tone is a run of half-waves of one steady length, a silence a run of
// samples at zero.
#pragma once

#include <cstdint>
#include <vector>

constexpr double sample_rate = 48000.0;

// One step of what was heard, in milliseconds from the first sample; a
// frequency of 0 is a silence between two tones.
struct HeardStep {
    double at_ms;
    double ms;
    double frequency;
};

// Every tone and every silence between two tones, in order. The silence
// before the first tone and after the last one are left out.
std::vector<HeardStep> heard_steps(const std::vector<std::int16_t>& samples);

// How many samples are far enough from zero to be heard.
std::size_t sounding_samples(const std::vector<std::int16_t>& samples);
