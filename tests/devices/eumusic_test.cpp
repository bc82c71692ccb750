/*
 * Compares what the speaker plays for each sound effect with a written schedule of tones, timed by
 * the machine clock. The recorded steps and the expected ones are both turned into segments
 * through append_heard, so they differ only where a listener would hear it. The fixture switches
 * sound_ok on for the test and puts the old value back.
 */
#include "devices/eumusic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cards/euchre.h"
#include "platform/machine.h"
#include "platform/speaker.h"
#include "support/headless_fixture.h"

namespace {
constexpr std::int64_t ns_per_ms = 1000000;

// What the listener hears: a frequency (0 for silence) over a span of time.
struct Segment {
    unsigned frequency;
    std::int64_t start_ms;
    std::int64_t length_ms;
    bool operator==(const Segment&) const = default;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside
// Segment.
void PrintTo(const Segment& s, std::ostream* os) {
    *os << s.frequency << " Hz at " << s.start_ms << " ms for " << s.length_ms << " ms";
}

// A tone stopped and restarted at the same instant, or the same frequency
// started twice, sounds as one: fold both so the schedule is compared as heard.
void append_heard(std::vector<Segment>& heard, Segment next) {
    // Dropped before the frequencies are compared, so a silence of no length cannot part two spans
    // of one tone: 500 Hz for 70 ms twice becomes a single 140 ms.
    if (next.length_ms == 0)
        return;
    if (!heard.empty() && heard.back().frequency == next.frequency) {
        heard.back().length_ms += next.length_ms;
        return;
    }
    heard.push_back(next);
}

std::vector<Segment> heard_since(std::int64_t start_ns) {
    const std::vector<SpeakerStep>& steps = speaker_recording();
    std::vector<Segment> heard;
    // A step lasts until the next one begins, so the last has no length and is left out. Writing i
    // + 1 on the left keeps an empty recording from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        // The division cuts off fractions of a millisecond, which is why the test also compares
        // totals in nanoseconds.
        append_heard(heard, {steps[i].frequency, (steps[i].at_ns - start_ns) / ns_per_ms,
                             (steps[i + 1].at_ns - steps[i].at_ns) / ns_per_ms});
    }
    return heard;
}

struct Step {
    unsigned frequency; // 0: silence
    std::int64_t length_ms;
};

std::vector<Segment> expected_from(const std::vector<Step>& steps) {
    std::vector<Segment> heard;
    std::int64_t start = 0;
    for (const Step& step : steps) {
        append_heard(heard, {step.frequency, start, step.length_ms});
        start += step.length_ms;
    }
    return heard;
}

struct EffectCase {
    signed char type;
    std::vector<Step> steps;
    // Written out by hand and not added up from the steps, as a second check: effect 0 is 75 + 20
    // + 50 + 20 + 100 = 265.
    std::int64_t total_ms;
};

void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << "effect " << int(c.type);
}

class SoundEffectTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // sound_ok is a global, so the value found here is kept for TearDown, which restores it
        // before the base class cleans up.
        saved_sound_ok = sound_ok;
        sound_ok = 1;
    }
    void TearDown() override {
        sound_ok = saved_sound_ok;
        HeadlessTest::TearDown();
    }

  private:
    signed char saved_sound_ok = 1;
};

class SoundEffectSchedule : public SoundEffectTest,
                            public ::testing::WithParamInterface<EffectCase> {};

TEST_P(SoundEffectSchedule, PlaysEachStepForItsExactLengthThenFallsSilent) {
    const EffectCase& effect = GetParam();
    const std::int64_t start = machine_clock_ns();

    soundeffect(effect.type);

    EXPECT_EQ(heard_since(start), expected_from(effect.steps));
    // Stops the test here if nothing was recorded, since front and back must not be called on an
    // empty vector.
    ASSERT_FALSE(speaker_recording().empty());
    EXPECT_EQ(speaker_recording().front().at_ns, start);
    // heard_since leaves out the final step, so the closing silence and its exact time are checked
    // on the recording itself.
    EXPECT_EQ(speaker_recording().back().frequency, 0u);
    EXPECT_EQ(speaker_recording().back().at_ns - start, effect.total_ms * ns_per_ms);
    // The clock stands at the end of the last tone: the call waits for the sound to finish and
    // adds no pause after it.
    EXPECT_EQ(machine_clock_ns() - start, effect.total_ms * ns_per_ms);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, SoundEffectSchedule,
    ::testing::Values(EffectCase{0, {{700, 75}, {0, 20}, {900, 50}, {0, 20}, {1000, 100}}, 265},
                      EffectCase{1, {{500, 100}, {100, 200}}, 300},
                      EffectCase{2,
                                 {{1000, 50},
                                  {950, 50},
                                  {900, 50},
                                  {850, 50},
                                  {800, 50},
                                  {750, 50},
                                  {700, 50},
                                  {650, 50},
                                  {600, 50},
                                  {550, 50}},
                                 500},
                      EffectCase{3,
                                 {{300, 70},
                                  {350, 70},
                                  {400, 70},
                                  {450, 70},
                                  {500, 70},
                                  {500, 70},
                                  {450, 70},
                                  {400, 70},
                                  {350, 70},
                                  {300, 70}},
                                 700},
                      EffectCase{4, {{2000, 400}}, 400}));

TEST_F(SoundEffectTest, WithoutSoundNoEffectPlaysOrPauses) {
    // Without sound the lengths of the tones must not be waited out either, so the clock may not
    // move.
    sound_ok = 0;
    const std::int64_t start = machine_clock_ns();

    for (signed char type = 0; type <= 4; ++type)
        soundeffect(type);

    EXPECT_TRUE(speaker_recording().empty());
    EXPECT_EQ(machine_clock_ns(), start);
}

TEST_F(SoundEffectTest, UnknownTypesPlayNothingAndDoNotPause) {
    const std::int64_t start = machine_clock_ns();

    // 5 is the first number past the known effects, and 127 and -128 are the ends of signed char.
    for (int type : {5, -1, 127, -128})
        soundeffect(static_cast<signed char>(type));

    EXPECT_TRUE(speaker_recording().empty());
    EXPECT_EQ(machine_clock_ns(), start);
}
} // namespace
