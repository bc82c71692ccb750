/*
 * Renders a square wave sample by sample: due changes set the wanted tone, then the gain and phase
 * turn it into a level.
 */
#include "platform/speaker_wave.h"

#include <algorithm>

// A ramp of at least 1 keeps next_sample() from dividing by zero.
SquareWave::SquareWave(unsigned rate, unsigned ramp_samples, std::int16_t amplitude)
    : rate_(rate), ramp_(std::max(ramp_samples, 1u)), amplitude_(amplitude) {}

void SquareWave::schedule(std::int64_t at, unsigned frequency) {
    pending_.push_back({at, frequency});
}

void SquareWave::render(std::span<std::int16_t> out) {
    for (std::int16_t& sample : out) {
        take_due_changes();
        sample = next_sample();
        ++position_;
    }
}

void SquareWave::take_due_changes() {
    // Only the front is tested, so a later entry with an earlier sample waits behind it.
    while (!pending_.empty() && pending_.front().at <= position_) {
        wanted_ = pending_.front().frequency;
        pending_.pop_front();
    }
}

// Above half the sample rate a square wave cannot be drawn; the highest one
// that can (one sample up, one down) stands in for it.
unsigned SquareWave::playable(unsigned frequency) const {
    return std::min(frequency, rate_ / 2);
}

std::int16_t SquareWave::next_sample() {
    if (wanted_ != 0) {
        if (gain_ == 0) {
            frequency_ = playable(wanted_);
            phase_ = 0;
        }
        gain_ = std::min(gain_ + 1, ramp_);
    } else if (gain_ > 0) {
        --gain_;
    }
    if (gain_ == 0)
        return 0;

    const int level =
        static_cast<int>(amplitude_) * static_cast<int>(gain_) / static_cast<int>(ramp_);
    const bool upper = phase_ < rate_ / 2;
    phase_ += frequency_;
    // One subtraction is enough, since frequency_ is at most half the rate. At rate 48000, 1000 Hz
    // wraps every 48 samples.
    if (phase_ >= rate_)
        phase_ -= rate_;
    const bool edge = upper != (phase_ < rate_ / 2);
    // During a fade-out the old frequency stays, so the wave keeps cycling until the gain reaches
    // 0.
    if (edge && wanted_ != 0)
        frequency_ = playable(wanted_);
    return static_cast<std::int16_t>(upper ? level : -level);
}
