/*
 * Sound is tested at three levels: the square wave as computed samples, the log of speaker changes
 * against the machine clock, and a real ALSA device whose output goes to a file. The wave tests
 * schedule frequency changes at sample positions, render, and measure the lengths of the
 * half-waves. The device test works in real time and recovers the tones from the captured samples.
 * The speaker is shared state, so it is stopped before the capture is read and the environment put
 * back.
 */
#include "platform/speaker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/machine.h"
#include "platform/speaker_wave.h"
#include "support/headless_fixture.h"

namespace {
// Samples per second; the ramp of 96 samples therefore lasts 2 ms.
constexpr unsigned rate = 48000;
constexpr unsigned ramp = 96;
constexpr std::int16_t full = 8000;

// Goes on from where the wave's last rendering stopped, so scheduled positions count from the
// wave's creation and not from this call.
std::vector<std::int16_t> render(SquareWave& wave, std::size_t count) {
    std::vector<std::int16_t> samples(count);
    wave.render(samples);
    return samples;
}

// Lengths of the whole runs of same-signed samples from `from` on (a run cut
// off by the end of the samples is left out); zeros end a run.
std::vector<int> half_waves(const std::vector<std::int16_t>& samples, std::size_t from) {
    std::vector<int> runs;
    int length = 0;
    int sign = 0;
    for (std::size_t i = from; i < samples.size(); ++i) {
        // Gives 1, 0 or -1.
        const int s = (samples[i] > 0) - (samples[i] < 0);
        // A run is stored when the sign changes, so one still open at the last sample is left out.
        if (s != sign && length > 0) {
            runs.push_back(length);
            length = 0;
        }
        sign = s;
        if (s != 0)
            ++length;
    }
    return runs;
}

TEST(SquareWave, StartsWithARampAndHoldsItsFrequency) {
    SquareWave wave(rate, ramp, full);
    wave.schedule(100, 1000);
    const std::vector<std::int16_t> samples = render(wave, 2000);

    for (std::size_t i = 0; i < 100; ++i)
        ASSERT_EQ(samples[i], 0) << i;
    EXPECT_LE(std::abs(samples[100]), full / 20);
    // Compares sizes without sign, as the wave may flip over while it is still fading in.
    for (std::size_t i = 101; i < 100 + ramp; ++i)
        ASSERT_GE(std::abs(samples[i]), std::abs(samples[i - 1])) << i;
    for (std::size_t i = 100 + ramp; i < samples.size(); ++i)
        ASSERT_EQ(std::abs(samples[i]), full) << i;
    EXPECT_GT(samples[100], 0);

    // 1000 Hz at 48 kHz: 24 samples up, 24 down.
    const std::vector<int> runs = half_waves(samples, 100);
    // Compares with a list of the same length filled with 24, so one odd run fails it. From sample
    // 100 on there are 1,900 samples, 79 whole half-waves and 4 samples over.
    EXPECT_EQ(runs, std::vector<int>(runs.size(), 24));
    EXPECT_EQ(runs.size(), 79u);
}

TEST(SquareWave, TakesANewFrequencyAtTheNextHalfWaveEdge) {
    SquareWave wave(rate, ramp, full);
    wave.schedule(0, 1000);
    wave.schedule(300, 500); // halfway through the half-wave of 288 to 312
    const std::vector<std::int16_t> samples = render(wave, 600);

    const std::vector<int> runs = half_waves(samples, 0);
    // Thirteen half-waves of 24 reach the edge at 312. The remaining 288 samples hold six of 48,
    // but the sixth ends with the samples and is not listed.
    const std::vector<int> expected = {24, 24, 24, 24, 24, 24, 24, 24, 24,
                                       24, 24, 24, 24, 48, 48, 48, 48, 48};
    EXPECT_EQ(runs, expected);
}

TEST(SquareWave, StopsWithARampIntoSilence) {
    SquareWave wave(rate, ramp, full);
    wave.schedule(0, 700);
    wave.schedule(1000, 0);
    const std::vector<std::int16_t> samples = render(wave, 1500);

    // The fade-out starts at sample 1000, and 1095 is the first silent one, so 1094 still has to
    // sound, though faintly.
    const std::size_t silent = 1000 + ramp - 1;
    EXPECT_EQ(std::abs(samples[999]), full);
    for (std::size_t i = 1001; i < silent; ++i)
        ASSERT_LE(std::abs(samples[i]), std::abs(samples[i - 1])) << i;
    EXPECT_LE(std::abs(samples[silent - 1]), full / 20);
    EXPECT_NE(samples[silent - 1], 0);
    for (std::size_t i = silent; i < samples.size(); ++i)
        ASSERT_EQ(samples[i], 0) << i;
}

// A tone stopped and the next one started at once (one effect does this)
// must sound without a gap or a dip in volume.
TEST(SquareWave, AStopFollowedAtOnceByATonePlaysOnWithoutAGap) {
    SquareWave wave(rate, ramp, full);
    wave.schedule(0, 500);
    wave.schedule(1000, 0);
    // Scheduled for the same sample as the stop, so it replaces the stop before any fade begins.
    wave.schedule(1000, 100);
    const std::vector<std::int16_t> samples = render(wave, 2000);

    for (std::size_t i = ramp; i < samples.size(); ++i)
        ASSERT_EQ(std::abs(samples[i]), full) << i;
    const std::vector<int> runs = half_waves(samples, 0);
    // 500 Hz: 48-sample half-waves up to the edge at 1008, then 100 Hz: 240.
    ASSERT_EQ(runs.size(), 25u);
    // The edge at 1008 is the end of the 21st half-wave of 48, so index 20 is the last at 500 Hz.
    // The 992 samples after it hold four whole ones of 240, which makes 25.
    EXPECT_EQ(runs[20], 48);
    EXPECT_EQ(runs[21], 240);
}

// The device hands over a change that arrived late for a sample already
// written: it must still be played, at once.
TEST(SquareWave, AChangeForAPastSampleAppliesAtOnce) {
    SquareWave wave(rate, ramp, full);
    // Moves the wave to sample 100, so the change scheduled for sample 10 is already in the past.
    render(wave, 100);
    wave.schedule(10, 1000);
    const std::vector<std::int16_t> samples = render(wave, 10);

    EXPECT_NE(samples[0], 0);
    EXPECT_EQ(wave.position(), 110);
}

class RecordingSpeaker : public HeadlessTest {};

TEST_F(RecordingSpeaker, LogsEachChangeOnceAtTheMachineClock) {
    const std::int64_t start = machine_clock_ns();
    // The speaker is silent already, so nothing is logged. The repeated 440 and the last nosound
    // add no step either, and sound(0) counts as silence.
    nosound();
    sound(440);
    delay(30);
    sound(440);
    sound(880);
    delay(20);
    sound(0);
    nosound();

    const std::vector<SpeakerStep>& steps = speaker_recording();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].at_ns - start, 0);
    EXPECT_EQ(steps[0].frequency, 440u);
    EXPECT_EQ(steps[1].at_ns - start, 30000000);
    EXPECT_EQ(steps[1].frequency, 880u);
    EXPECT_EQ(steps[2].at_ns - start, 50000000);
    EXPECT_EQ(steps[2].frequency, 0u);
}

TEST_F(RecordingSpeaker, RecordsNothingWhenStoppedAndStopsTwiceSafely) {
    sound(440);
    speaker_stop();
    speaker_stop();
    sound(880);
    nosound();
    // Stopping ends the recording but keeps what was logged; starting the recorder again is what
    // empties it.
    EXPECT_EQ(speaker_recording().size(), 1u);

    speaker_start_recorder();
    EXPECT_TRUE(speaker_recording().empty());
    sound(440);
    EXPECT_EQ(speaker_recording().size(), 1u);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
  public:
    // The old value is copied before setenv, which may invalidate the pointer getenv returned. The
    // name is kept as a bare pointer, so it must outlive the object; a string literal does.
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again, since an empty value is not the same as
    // none.
    ~ScopedEnvironment() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would put the old value back a second time, perhaps over a newer one.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SoundDevice, WithoutADeviceStaysSilentAndPrintsNothing) {
    ScopedEnvironment device("EUCHRE_AUDIO_DEVICE", "euchre_no_such_device");
    // Capturing has to start before the device is opened, as ALSA reports a failed open on
    // standard error by default.
    testing::internal::CaptureStderr();
    speaker_start_device();
    sound(440);
    nosound();
    speaker_stop();
    speaker_stop();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Where the rising edges of a run of tone are, and how long they stay apart.
struct Tone {
    // Sample positions, in rising order.
    std::vector<std::size_t> rising;
    double frequency() const {
        // A list of n edges spans n - 1 cycles. At least two edges are needed, or this divides
        // zero by zero.
        return double(rising.size() - 1) * rate / double(rising.back() - rising.front());
    }
};

// Splits the samples into tones wherever the cycle length jumps by over 10 %.
std::vector<Tone> tones_in(const std::vector<std::int16_t>& samples) {
    std::vector<Tone> tones;
    std::size_t previous = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Takes only a direct step from below zero to above it, so the first half-wave after
        // silence is no edge.
        if (!(samples[i - 1] < 0 && samples[i] > 0))
            continue;
        if (tones.empty() || tones.back().rising.empty()) {
            tones.push_back({{i}});
        } else {
            const double cycle = double(i - previous);
            const std::vector<std::size_t>& r = tones.back().rising;
            // With one edge so far there is no earlier cycle, so the new one is compared with
            // itself and accepted.
            const double last_cycle = r.size() > 1 ? double(r.back() - r[r.size() - 2]) : cycle;
            // At 48 kHz a cycle of 700 Hz is about 68.6 samples, so rounding between 68 and 69
            // stays within the limit, while the drop to 48 samples at 1000 Hz starts a new tone.
            if (std::abs(cycle - last_cycle) > 0.1 * last_cycle)
                tones.push_back({{i}});
            else
                tones.back().rising.push_back(i);
        }
        previous = i;
    }
    return tones;
}

class SoundDeviceCapture : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::filesystem::path alsa_conf = "/usr/share/alsa/alsa.conf";
        if (!std::filesystem::exists(alsa_conf))
            GTEST_SKIP() << "no alsa.conf at " << alsa_conf;
        // A random part in the name keeps runs at the same time out of each other's folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("euchre-speaker-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        capture_ = dir_ / "capture.raw";
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before ALSA can read it. The device defined here copies what it is sent to
        // the capture file and passes it to the null device.
        std::ofstream(dir_ / "asound.conf") << "pcm.euchre_capture {\n"
                                               "    type file\n"
                                               "    slave.pcm \"null\"\n"
                                               "    file \""
                                            << capture_.string()
                                            << "\"\n"
                                               "    format \"raw\"\n"
                                               "}\n";
        // ALSA takes a list of files separated by colons; the standard one comes first because it
        // defines the basics this device builds on.
        config_.emplace("ALSA_CONFIG_PATH",
                        alsa_conf.string() + ":" + (dir_ / "asound.conf").string());
        device_.emplace("EUCHRE_AUDIO_DEVICE", "euchre_capture");
    }
    void TearDown() override {
        // The speaker is stopped first, so the device no longer writes to the capture when its
        // folder is removed.
        speaker_stop();
        device_.reset();
        config_.reset();
        // The path is still empty when SetUp skipped the test, as TearDown runs even then.
        if (!dir_.empty())
            std::filesystem::remove_all(dir_);
    }

    std::vector<std::int16_t> captured() const {
        std::ifstream in(capture_, std::ios::binary);
        std::vector<std::int16_t> samples;
        std::int16_t sample;
        // Reads whole 16-bit samples in the machine's own byte order; an incomplete one at the end
        // stops the loop.
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample))
            samples.push_back(sample);
        return samples;
    }

  private:
    std::filesystem::path dir_;
    std::filesystem::path capture_;
    // Optional because the values are known only once SetUp has made the folder, and so TearDown
    // can restore the variables at a chosen moment.
    std::optional<ScopedEnvironment> config_;
    std::optional<ScopedEnvironment> device_;
};

TEST_F(SoundDeviceCapture, PlaysEachToneAtItsFrequencyBetweenSilences) {
    using namespace std::chrono_literals;
    speaker_start_device();
    std::this_thread::sleep_for(100ms);
    sound(700);
    std::this_thread::sleep_for(300ms);
    nosound();
    // Follows the stop at once, so the two tones may join without silence, and it is the change in
    // cycle length that separates them.
    sound(1000);
    std::this_thread::sleep_for(300ms);
    nosound();
    std::this_thread::sleep_for(200ms);
    // Has to come before the capture is read, so that the file is finished.
    speaker_stop();

    const std::vector<std::int16_t> samples = captured();
    // The sleeps add up to 900 ms, about 43,200 samples; more than half a second is enough to show
    // that the device ran.
    ASSERT_GT(samples.size(), rate / 2);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);

    std::vector<Tone> tones = tones_in(samples);
    // Drops short fragments, such as a cycle of mixed length where one tone passes into the other.
    std::erase_if(tones, [](const Tone& t) { return t.rising.size() < 5; });
    ASSERT_EQ(tones.size(), 2u);
    // In 300 ms the lower tone has about 210 cycles, so 50 leaves ample room for a slow machine,
    // and the frequency may be off by 1 %.
    ASSERT_GT(tones[0].rising.size(), 50u);
    ASSERT_GT(tones[1].rising.size(), 50u);
    EXPECT_NEAR(tones[0].frequency(), 700.0, 7.0);
    EXPECT_NEAR(tones[1].frequency(), 1000.0, 10.0);

    // No click: the tone fades in and out.
    std::size_t first = 0;
    // Both searches need no bounds check, because the tones found above guarantee a sample that is
    // not zero.
    while (samples[first] == 0)
        ++first;
    std::size_t last = samples.size() - 1;
    while (samples[last] == 0)
        --last;
    EXPECT_LT(std::abs(samples[first]), 1000);
    EXPECT_LT(std::abs(samples[last]), 1000);
}
} // namespace
