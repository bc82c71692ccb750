/*
 * Sorts a run of tones and silences into known sound effects and leftover sound. match_effects
 * cuts the run into bursts at long silences, and match_burst walks each burst, trying the table of
 * effects at its current step and moving on by the length of the one that fits. The table is built
 * on first use, in the merged form that as_heard gives, because a recording cannot show where one
 * tone was played twice in a row.
 */
#include "tools/effect_matcher.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
struct Step {
    double frequency; // 0: silence
    double ms;
    int delays = 1; // the game's delays that make up the step
};

struct Effect {
    int type;
    std::vector<Step> steps;
};

// Two tones of one frequency with no silence between sound as one.
std::vector<Step> as_heard(const std::vector<Step>& steps) {
    std::vector<Step> heard;
    for (const Step& step : steps) {
        // The two 500 Hz tones of 70 ms in the middle of effect 3 become one step of 140 ms with 2
        // delays, so its ten tones make nine steps.
        if (!heard.empty() && heard.back().frequency == step.frequency) {
            heard.back().ms += step.ms;
            heard.back().delays += step.delays;
        } else {
            heard.push_back(step);
        }
    }
    return heard;
}

std::vector<Step> falling_tones() {
    std::vector<Step> steps;
    for (int n = 0; n < 10; ++n)
        steps.push_back({1000.0 - 50.0 * n, 50});
    return steps;
}

std::vector<Step> rising_and_falling_tones() {
    std::vector<Step> steps;
    for (double f : {300, 350, 400, 450, 500, 500, 450, 400, 350, 300})
        steps.push_back({f, 70});
    return steps;
}

// Each type must equal its index here, since length_of uses it as one. The first steps differ in
// frequency by far more than the tolerance, so at most one effect can match at a given step.
const std::vector<Effect>& known_effects() {
    static const std::vector<Effect> effects = {
        {0, as_heard({{700, 75}, {0, 20}, {900, 50}, {0, 20}, {1000, 100}})},
        {1, as_heard({{500, 100}, {100, 200}})},
        {2, as_heard(falling_tones())},
        {3, as_heard(rising_and_falling_tones())},
        {4, as_heard({{2000, 400}})},
    };
    return effects;
}

std::optional<EffectMatch> match_at(const std::vector<HeardStep>& heard, std::size_t at,
                                    const Effect& effect) {
    // The subtraction is unsigned, so at must not be past the end; match_burst calls only with at
    // inside the burst.
    if (heard.size() - at < effect.steps.size())
        return std::nullopt;
    EffectMatch match{effect.type, heard[at].at_ms, 0, 0};
    for (std::size_t n = 0; n < effect.steps.size(); ++n) {
        const Step& want = effect.steps[n];
        const HeardStep& got = heard[at + n];
        // Silence matches only silence, however close the lengths are.
        if ((want.frequency == 0) != (got.frequency == 0))
            return std::nullopt;
        const double length_error = std::abs(got.ms - want.ms);
        const double frequency_error =
            want.frequency == 0 ? 0 : std::abs(got.frequency - want.frequency) / want.frequency;
        // The 140 ms step at 500 Hz has 2 delays, so 120 to 160 ms and 495 to 505 Hz pass.
        if (length_error > length_tolerance_ms * want.delays ||
            frequency_error > frequency_tolerance)
            return std::nullopt;
        match.worst_length_error_ms = std::max(match.worst_length_error_ms, length_error);
        match.worst_frequency_error = std::max(match.worst_frequency_error, frequency_error);
    }
    return match;
}

std::optional<EffectMatch> any_match_at(const std::vector<HeardStep>& heard, std::size_t at) {
    for (const Effect& effect : known_effects())
        if (std::optional<EffectMatch> match = match_at(heard, at, effect))
            return match;
    return std::nullopt;
}

std::size_t length_of(int type) {
    return known_effects()[std::size_t(type)].steps.size();
}

// One burst may hold several effects, when the game played them closer
// together than the gap; a short silence then parts them.
void match_burst(const std::vector<HeardStep>& burst, EffectReport& report) {
    std::size_t at = 0;
    while (at < burst.size()) {
        const std::optional<EffectMatch> match = any_match_at(burst, at);
        if (!match) {
            // No later start is tried: the rest of the burst is reported as one sound, while
            // effects found before it stay in the report.
            report.unmatched.push_back({burst[at].at_ms, {burst.begin() + long(at), burst.end()}});
            return;
        }
        report.effects.push_back(*match);
        at += length_of(match->type);
        if (at < burst.size() && burst[at].frequency != 0) {
            report.unmatched.push_back({burst[at].at_ms, {burst.begin() + long(at), burst.end()}});
            return;
        }
        // Steps over the parting silence; when the effect ended the burst, this only ends the
        // loop.
        ++at;
    }
}
} // namespace

EffectReport match_effects(const std::vector<HeardStep>& steps) {
    EffectReport report;
    std::vector<HeardStep> burst;
    for (const HeardStep& step : steps) {
        if (step.frequency == 0 && step.ms > effect_gap_ms) {
            match_burst(burst, report);
            burst.clear();
        } else {
            burst.push_back(step);
        }
    }
    // The last burst has no long silence after it to trigger the match. An empty one adds nothing
    // to the report.
    match_burst(burst, report);
    return report;
}
