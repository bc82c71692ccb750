// The PC speaker: a square wave of a given frequency, or silence. The sound
// device back end feeds ALSA from a writer thread; the recording back end
// logs every change with the machine clock for tests.
#pragma once

#include <cstdint>
#include <vector>

// The speaker sounds this frequency until the next change.
void sound(unsigned frequency);
void nosound();
// The tone sounding now; 0 when silent.
unsigned speaker_frequency();

// The default ALSA device, or the one named by EUCHRE_AUDIO_DEVICE. Without a
// device the speaker stays silent and says nothing.
void speaker_start_device();
// Logs every change of tone with the machine clock instead of playing it, from an empty log.
void speaker_start_recorder();
void speaker_stop();

struct SpeakerStep {
    std::int64_t at_ns; // machine clock
    unsigned frequency; // 0: silent
};
// Every change of tone since the recorder started, in order.
const std::vector<SpeakerStep>& speaker_recording();
void speaker_clear_recording();
