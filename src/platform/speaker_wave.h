// The square wave that the sound device plays: a phase accumulator that
// takes a new frequency only at a half-wave edge, and a short volume ramp
// whenever the tone starts or stops, so that neither clicks. The phase counts
// whole hertz against the sample rate, so every frequency is exact and never
// drifts.
#pragma once

#include <cstdint>
#include <deque>
#include <span>

class SquareWave {
  public:
    SquareWave(unsigned rate, unsigned ramp_samples, std::int16_t amplitude);

    // From sample `at` on (counted from the first sample ever rendered) the
    // wave plays `frequency`, 0 for silence. Changes come in the order of
    // their samples; one for a sample already rendered applies at once.
    void schedule(std::int64_t at, unsigned frequency);
    // Fills out with the next samples of the wave.
    void render(std::span<std::int16_t> out);
    std::int64_t position() const { return position_; }

  private:
    struct Change {
        std::int64_t at;
        unsigned frequency;
    };

    // Takes the changes due by the current sample; the last of them wins.
    void take_due_changes();
    unsigned playable(unsigned frequency) const;
    // The next sample, the volume ramped and the phase moved one step.
    std::int16_t next_sample();

    unsigned rate_;
    unsigned ramp_;
    std::int16_t amplitude_;
    std::deque<Change> pending_;
    std::int64_t position_ = 0;
    unsigned wanted_ = 0;
    unsigned gain_ = 0;  // 0 (silent) to ramp_ (full volume)
    unsigned phase_ = 0; // 0 to rate_ - 1: one cycle
    unsigned frequency_ = 0;
};
