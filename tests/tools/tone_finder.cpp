#include "tools/tone_finder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int quiet_level = 16;
// Two steady tones apart: the first by over 1.5 samples or 3 % per
// half-wave, which is closer than any two neighbouring tones of an effect
// and wider than the one-sample jitter of a steady one.
constexpr double jump_samples = 1.5;
constexpr double jump_fraction = 0.03;
// How far a boundary found by the first pass may still move.
constexpr std::size_t refine_reach = 8;

bool sounding(std::int16_t sample) {
    return std::abs(int(sample)) > quiet_level;
}

double to_ms(double samples) {
    return samples * 1000.0 / sample_rate;
}

struct Region {
    std::size_t begin;
    std::size_t end;
};

std::vector<Region> sounding_regions(const std::vector<std::int16_t>& samples) {
    std::vector<Region> regions;
    std::size_t i = 0;
    while (i < samples.size()) {
        while (i < samples.size() && !sounding(samples[i]))
            ++i;
        const std::size_t begin = i;
        while (i < samples.size() && sounding(samples[i]))
            ++i;
        if (i > begin)
            regions.push_back({begin, i});
    }
    return regions;
}

// The speaker fades each start and stop in over the same short ramp. The
// start is the first sample heard; the stop is where the fade out crosses
// half the peak, less the time the fade in took to cross it.
double stop_of(const std::vector<std::int16_t>& samples, const Region& region) {
    int peak = 0;
    for (std::size_t i = region.begin; i < region.end; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    std::size_t rise = region.begin;
    while (std::abs(int(samples[rise])) * 2 < peak)
        ++rise;
    std::size_t fall = region.end;
    while (std::abs(int(samples[fall - 1])) * 2 < peak)
        --fall;
    return double(fall) - double(rise - region.begin);
}

struct HalfWave {
    std::size_t begin;
    double length;
};

// Runs of one sign that both start and end on a sign change inside the
// region; the first and last runs are cut by the fades and left out.
std::vector<HalfWave> half_waves(const std::vector<std::int16_t>& samples, const Region& region) {
    std::vector<HalfWave> waves;
    std::size_t start = region.begin;
    for (std::size_t i = region.begin + 1; i < region.end; ++i) {
        if ((samples[i] > 0) == (samples[i - 1] > 0))
            continue;
        if (start != region.begin)
            waves.push_back({start, double(i - start)});
        start = i;
    }
    return waves;
}

double mean_length(const std::vector<HalfWave>& waves, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += waves[i].length;
    return sum / double(to - from);
}

// The first half-wave of each tone after the first, by a jump away from the
// mean of the tone so far.
std::vector<std::size_t> rough_boundaries(const std::vector<HalfWave>& waves) {
    std::vector<std::size_t> cuts;
    double sum = 0;
    double count = 0;
    for (std::size_t i = 0; i < waves.size(); ++i) {
        const double mean = count > 0 ? sum / count : waves[i].length;
        if (std::abs(waves[i].length - mean) > std::max(jump_samples, jump_fraction * mean)) {
            cuts.push_back(i);
            sum = 0;
            count = 0;
        }
        sum += waves[i].length;
        ++count;
    }
    return cuts;
}

// A jump is only seen once the new tone has drifted far enough from the old
// one; the boundary is put back where the half-waves fit the two tones best.
std::size_t refined(const std::vector<HalfWave>& waves, std::size_t from, std::size_t cut,
                    std::size_t to) {
    const double before = mean_length(waves, from, cut);
    const double after = mean_length(waves, cut, to);
    const std::size_t low = std::max(from, cut > refine_reach ? cut - refine_reach : 0);
    const std::size_t high = std::min(to, cut + refine_reach);
    std::size_t best = cut;
    double best_cost = INFINITY;
    for (std::size_t k = std::max(low, from + 1); k < high; ++k) {
        double cost = 0;
        for (std::size_t i = low; i < high; ++i) {
            const double d = waves[i].length - (i < k ? before : after);
            cost += d * d;
        }
        if (cost < best_cost) {
            best_cost = cost;
            best = k;
        }
    }
    return best;
}

std::vector<std::size_t> tone_boundaries(const std::vector<HalfWave>& waves) {
    std::vector<std::size_t> cuts = rough_boundaries(waves);
    for (std::size_t n = 0; n < cuts.size(); ++n) {
        const std::size_t from = n == 0 ? 0 : cuts[n - 1];
        const std::size_t to = n + 1 < cuts.size() ? cuts[n + 1] : waves.size();
        cuts[n] = refined(waves, from, cuts[n], to);
    }
    return cuts;
}

// A tone's first half-wave may start with the phase the tone before left,
// and its last may be cut by the fade out, so neither counts.
double frequency_of(const std::vector<HalfWave>& waves, std::size_t from, std::size_t to) {
    if (to - from > 2) {
        ++from;
        --to;
    }
    if (to <= from)
        return 0;
    return sample_rate / (2.0 * mean_length(waves, from, to));
}

void add_tones(const std::vector<std::int16_t>& samples, const Region& region,
               std::vector<HeardStep>& steps) {
    const std::vector<HalfWave> waves = half_waves(samples, region);
    const std::vector<std::size_t> cuts = tone_boundaries(waves);
    const double stop = stop_of(samples, region);
    for (std::size_t n = 0; n <= cuts.size(); ++n) {
        const std::size_t from = n == 0 ? 0 : cuts[n - 1];
        const std::size_t to = n < cuts.size() ? cuts[n] : waves.size();
        const double start = n == 0 ? double(region.begin) : double(waves[from].begin);
        const double end = n < cuts.size() ? double(waves[to].begin) : stop;
        steps.push_back({to_ms(start), to_ms(end - start), frequency_of(waves, from, to)});
    }
}
} // namespace

std::vector<HeardStep> heard_steps(const std::vector<std::int16_t>& samples) {
    std::vector<HeardStep> steps;
    for (const Region& region : sounding_regions(samples)) {
        if (!steps.empty()) {
            const double end = steps.back().at_ms + steps.back().ms;
            steps.push_back({end, to_ms(double(region.begin)) - end, 0});
        }
        add_tones(samples, region, steps);
    }
    return steps;
}

std::size_t sounding_samples(const std::vector<std::int16_t>& samples) {
    return std::size_t(std::count_if(samples.begin(), samples.end(), sounding));
}
