#include "platform/speaker.h"

#include "platform/clock.h"
#include "platform/speaker_device.h"

namespace {
enum class SpeakerBackend { none, device, recorder };

SpeakerBackend backend = SpeakerBackend::none;
std::vector<SpeakerStep> recording;
unsigned recorded_frequency = 0;
unsigned sounding = 0;

// Logs a change of tone; the same tone again is no change.
void record(unsigned frequency) {
    if (frequency == recorded_frequency)
        return;
    recorded_frequency = frequency;
    recording.push_back({machine_clock_ns(), frequency});
}

// Sends the tone to whichever back end is in use.
void set_speaker(unsigned frequency) {
    sounding = frequency;
    switch (backend) {
    case SpeakerBackend::device:
        speaker_device_play(frequency);
        break;
    case SpeakerBackend::recorder:
        record(frequency);
        break;
    case SpeakerBackend::none:
        break;
    }
}
} // namespace

// A tone of 0 Hz would make the PC timer divide by zero; here it is silence.
void sound(unsigned frequency) {
    set_speaker(frequency);
}

void nosound() {
    set_speaker(0);
}

void speaker_start_device() {
    speaker_stop();
    if (speaker_device_open())
        backend = SpeakerBackend::device;
}

void speaker_start_recorder() {
    speaker_stop();
    speaker_clear_recording();
    backend = SpeakerBackend::recorder;
}

void speaker_stop() {
    if (backend == SpeakerBackend::device)
        speaker_device_close();
    backend = SpeakerBackend::none;
    recorded_frequency = 0;
    sounding = 0;
}

unsigned speaker_frequency() {
    return sounding;
}

const std::vector<SpeakerStep>& speaker_recording() {
    return recording;
}

void speaker_clear_recording() {
    recording.clear();
}
