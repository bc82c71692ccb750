#include "platform/speaker_device.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include <alsa/asoundlib.h>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/speaker_wave.h"

namespace {
using steady = std::chrono::steady_clock;

constexpr unsigned sample_rate = 48000;
constexpr unsigned latency_us = 40000;
constexpr unsigned ramp_samples = sample_rate * 2 / 1000;
constexpr std::int16_t amplitude = 8192;
constexpr std::uint64_t frequency_mask = 0xFFFF;
constexpr int wait_timeout_ms = 100;

// A request packs the time of the call (microseconds since the device
// opened) with the frequency, so that one atomic hands both to the writer.
struct SoundDevice {
    snd_pcm_t* pcm = nullptr;
    std::int64_t buffer_frames = 0;
    std::int64_t period_frames = 0;
    steady::time_point origin;
    std::atomic<std::uint64_t> request{0};
    std::atomic<bool> running{false};
    // Set once the device is seen to take samples faster than it plays them;
    // the writer then keeps its samples on the clock since the origin.
    bool paced = false;
    std::thread writer;

    // A way out that skips the speaker's stop must not leave a joinable
    // thread behind: that would abort the process.
    ~SoundDevice() {
        running.store(false);
        if (writer.joinable())
            writer.join();
    }
};
SoundDevice device;

// Keeps ALSA's messages off the screen.
void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}

// Microseconds since the device opened.
std::int64_t device_time_us() {
    return std::chrono::duration_cast<std::chrono::microseconds>(steady::now() - device.origin)
        .count();
}

std::int64_t frames_to_us(std::int64_t frames) {
    return frames * 1000000 / sample_rate;
}

// Frames written but not yet played; 0 when the device cannot tell.
std::int64_t queued_frames() {
    snd_pcm_sframes_t queued = 0;
    if (snd_pcm_delay(device.pcm, &queued) < 0)
        return 0;
    return std::max<std::int64_t>(queued, 0);
}

// Puts the latest request on the wave at the sample where it is to be heard.
// Every request is heard one buffer and one period after its call: by then
// the writer has seen it whatever the moment of the call, so each change
// lands on its own sample and tone lengths stay exact.
void take_request(SquareWave& wave, std::uint64_t& seen) {
    const std::uint64_t request = device.request.load(std::memory_order_acquire);
    if (request == seen)
        return;
    seen = request;
    const auto called_us = static_cast<std::int64_t>(request >> 16);
    const std::int64_t heard_us =
        called_us + frames_to_us(device.buffer_frames + device.period_frames);
    const std::int64_t ahead = (heard_us - device_time_us()) * sample_rate / 1000000;
    const std::int64_t at =
        device.paced ? heard_us * sample_rate / 1000000 : wave.position() + ahead - queued_frames();
    wave.schedule(at, static_cast<unsigned>(request & frequency_mask));
}

// Takes the stream up again after an underrun or a suspend; false for any other error.
bool recover(int error) {
    if (error != -EPIPE && error != -ESTRPIPE)
        return false;
    return snd_pcm_recover(device.pcm, error, 1) >= 0;
}

// Writes one period of samples; false when the stream fails for good.
// The stream is non-blocking, so the writer notices a stop within one wait.
bool write_period(const std::vector<std::int16_t>& samples) {
    const std::int16_t* next = samples.data();
    auto left = static_cast<snd_pcm_uframes_t>(samples.size());
    while (left > 0 && device.running.load(std::memory_order_relaxed)) {
        const int ready = snd_pcm_wait(device.pcm, wait_timeout_ms);
        if (ready < 0 && !recover(ready))
            return false;
        if (ready <= 0)
            continue;
        const snd_pcm_sframes_t written = snd_pcm_writei(device.pcm, next, left);
        if (written == -EAGAIN)
            continue;
        if (written < 0) {
            if (!recover(static_cast<int>(written)))
                return false;
            continue;
        }
        next += written;
        left -= static_cast<snd_pcm_uframes_t>(written);
    }
    return true;
}

// A device that takes samples faster than it plays them (the null device
// under a file capture does) would have the writer spin; keep to real time.
// The deadlines run from the origin and a late writer catches up, so that a
// sample's place in the stream is its time since the origin.
void keep_to_real_time(steady::time_point& deadline) {
    if (queued_frames() >= device.period_frames) {
        deadline = steady::now();
        return;
    }
    device.paced = true;
    deadline += std::chrono::microseconds(frames_to_us(device.period_frames));
    std::this_thread::sleep_until(deadline);
}

// The writer thread: renders the wave period by period until the device closes.
void write_wave() {
    SquareWave wave(sample_rate, ramp_samples, amplitude);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(device.period_frames));
    std::uint64_t seen = device.request.load(std::memory_order_acquire);
    auto deadline = device.origin;
    while (device.running.load(std::memory_order_relaxed)) {
        take_request(wave, seen);
        wave.render(samples);
        if (!write_period(samples))
            return;
        keep_to_real_time(deadline);
    }
}

// The ALSA device to open: EUCHRE_AUDIO_DEVICE, or the default.
const char* device_name() {
    const char* name = std::getenv("EUCHRE_AUDIO_DEVICE");
    return (name != nullptr && name[0] != '\0') ? name : "default";
}

constexpr int deepest_slave = 8;

// Whether the path is a FIFO that nobody has open for reading.
bool fifo_without_reader(const char* path) {
    struct stat status {};
    if (::stat(path, &status) != 0 || !S_ISFIFO(status.st_mode))
        return false;
    const int descriptor = ::open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENXIO;
    ::close(descriptor);
    return false;
}

bool named_pcm_writes_into_unread_fifo(const char* name, int depth);

// The string under a key of a configuration node, if there is one.
bool string_at(snd_config_t* node, const char* key, const char** value) {
    snd_config_t* found = nullptr;
    return snd_config_search(node, key, &found) == 0 && snd_config_get_string(found, value) == 0;
}

// A file device writing into a FIFO that nobody reads would block the open,
// and the start-up with it; the device and its slaves are looked through.
bool pcm_writes_into_unread_fifo(snd_config_t* definition, int depth) {
    const char* type = nullptr;
    const char* file = nullptr;
    if (string_at(definition, "type", &type) && std::strcmp(type, "file") == 0 &&
        string_at(definition, "file", &file) && fifo_without_reader(file))
        return true;
    if (depth >= deepest_slave)
        return false;
    snd_config_t* slave = nullptr;
    if (snd_config_search(definition, "slave.pcm", &slave) != 0)
        return false;
    const char* slave_name = nullptr;
    if (snd_config_get_string(slave, &slave_name) == 0)
        return named_pcm_writes_into_unread_fifo(slave_name, depth + 1);
    return snd_config_get_type(slave) == SND_CONFIG_TYPE_COMPOUND &&
           pcm_writes_into_unread_fifo(slave, depth + 1);
}

// The same for a device known by its name in ALSA's configuration.
bool named_pcm_writes_into_unread_fifo(const char* name, int depth) {
    snd_config_t* definition = nullptr;
    if (snd_config_update() < 0 ||
        snd_config_search_definition(snd_config, "pcm", name, &definition) < 0)
        return false;
    const bool blocked = pcm_writes_into_unread_fifo(definition, depth);
    snd_config_delete(definition);
    return blocked;
}

// Sets the stream to 16-bit mono at the sample rate and notes its buffer and period.
bool configure(snd_pcm_t* pcm) {
    snd_pcm_uframes_t buffer = 0;
    snd_pcm_uframes_t period = 0;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                           sample_rate, 1, latency_us) < 0)
        return false;
    if (snd_pcm_get_params(pcm, &buffer, &period) < 0 || period == 0)
        return false;
    device.buffer_frames = static_cast<std::int64_t>(buffer);
    device.period_frames = static_cast<std::int64_t>(period);
    return true;
}
} // namespace

bool speaker_device_open() {
    if (device.pcm != nullptr)
        return true;
    snd_lib_error_set_handler(quiet_alsa);
    snd_pcm_t* pcm = nullptr;
    if (named_pcm_writes_into_unread_fifo(device_name(), 0) ||
        snd_pcm_open(&pcm, device_name(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        snd_config_update_free_global();
        return false;
    }
    if (!configure(pcm)) {
        snd_pcm_close(pcm);
        snd_config_update_free_global();
        return false;
    }
    device.pcm = pcm;
    device.paced = false;
    device.origin = steady::now();
    device.request.store(0, std::memory_order_release);
    device.running.store(true);
    device.writer = std::thread(write_wave);
    return true;
}

void speaker_device_play(unsigned frequency) {
    if (device.pcm == nullptr)
        return;
    const auto called_us = static_cast<std::uint64_t>(device_time_us());
    const std::uint64_t playable = std::min<std::uint64_t>(frequency, sample_rate / 2);
    device.request.store((called_us << 16) | playable, std::memory_order_release);
}

void speaker_device_close() {
    if (device.pcm == nullptr)
        return;
    device.running.store(false);
    if (device.writer.joinable())
        device.writer.join();
    snd_pcm_drop(device.pcm);
    snd_pcm_close(device.pcm);
    device.pcm = nullptr;
    snd_config_update_free_global();
}
