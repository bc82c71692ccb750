// The sound device behind the speaker: an ALSA playback stream fed by one
// writer thread. Used by the speaker front end only.
#pragma once

// False when no device opens; nothing is printed either way.
bool speaker_device_open();
// Takes effect a fixed latency after the call, so that the spacing of the
// calls is kept sample for sample in what the device plays. Calls closer
// together than one device period may fold into the last of them.
void speaker_device_play(unsigned frequency);
// Safe when the device is not open.
void speaker_device_close();
