// Checks what the game's speaker sent to the sound device: raw samples,
// signed 16-bit little-endian, mono, 48000 Hz.
//
//   tone_analyzer FILE           one line per sound effect found, then one
//                                per kind; exit status 1 when any sound
//                                matches none of the five effects
//   tone_analyzer --silent FILE  exit status 1 when the file holds any sound
//
// Exit status 2: the file cannot be read.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/effect_matcher.h"
#include "tools/tone_finder.h"

namespace {
// An empty file gives an empty list, not nullopt, and an odd last byte is dropped by the halving.
std::optional<std::vector<std::int16_t>> read_samples(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return samples;
}

void print_steps(const std::vector<HeardStep>& steps) {
    for (const HeardStep& step : steps) {
        if (step.frequency == 0)
            std::printf("  silence %.1f ms\n", step.ms);
        else
            std::printf("  %.1f Hz %.1f ms\n", step.frequency, step.ms);
    }
}

// The map keeps the kinds in order of type, and a kind that was not heard gets no line.
void print_kinds(const std::vector<EffectMatch>& effects) {
    std::map<int, EffectMatch> worst;
    std::map<int, int> count;
    for (const EffectMatch& e : effects) {
        // The first effect of a type becomes its entry; later ones only raise the two maxima,
        // which may therefore come from different effects.
        auto [it, first] = worst.try_emplace(e.type, e);
        it->second.worst_frequency_error =
            std::max(it->second.worst_frequency_error, e.worst_frequency_error);
        it->second.worst_length_error_ms =
            std::max(it->second.worst_length_error_ms, e.worst_length_error_ms);
        ++count[e.type];
    }
    for (const auto& [type, w] : worst)
        std::printf("kind %d: %d played, worst frequency error %.3f %%, worst length error "
                    "%.2f ms\n",
                    type, count[type], 100 * w.worst_frequency_error, w.worst_length_error_ms);
}

// A single unmatched sound gives status 1 even when effects were found too. A recording with no
// sound has nothing unmatched and gives 0.
int check_effects(const std::vector<std::int16_t>& samples) {
    const EffectReport report = match_effects(heard_steps(samples));
    for (const EffectMatch& e : report.effects)
        std::printf("effect %d at %.3f s: worst frequency error %.3f %%, worst length error "
                    "%.2f ms\n",
                    e.type, e.at_ms / 1000, 100 * e.worst_frequency_error, e.worst_length_error_ms);
    print_kinds(report.effects);
    for (const UnmatchedSound& sound : report.unmatched) {
        std::printf("no effect matches the sound at %.3f s:\n", sound.at_ms / 1000);
        print_steps(sound.steps);
    }
    return report.unmatched.empty() ? 0 : 1;
}

// Silent here means below the tone finder's level, not exactly zero: a sample of 16 passes, while
// one of 17 is heard and gives status 1.
int check_silent(const std::vector<std::int16_t>& samples) {
    const std::size_t heard = sounding_samples(samples);
    std::printf("%zu samples, %zu of them heard\n", samples.size(), heard);
    return heard == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char** argv) {
    // The option counts only with a file after it; a lone --silent is taken as the file's name,
    // and two arguments without it lead to the usage message.
    const bool silent = argc == 3 && std::strcmp(argv[1], "--silent") == 0;
    if (argc != (silent ? 3 : 2)) {
        std::fprintf(stderr, "usage: %s [--silent] FILE\n", argv[0]);
        return 2;
    }
    const char* path = argv[argc - 1];
    const std::optional<std::vector<std::int16_t>> samples = read_samples(path);
    if (!samples) {
        std::fprintf(stderr, "tone_analyzer: cannot read %s\n", path);
        return 2;
    }
    return silent ? check_silent(*samples) : check_effects(*samples);
}
