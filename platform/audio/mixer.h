// The SDL_mixer device behind Audio, private to platform/audio. Clips become mixer chunks on their first
// play, converted to the device's format, and stay cached until the device closes. Channels are numbered from
// 0.
#pragma once

#include "platform/audio/audio_clip.h"

namespace platform::mixer {

// Opens the default device; false (with a warning) when there is none.
bool Open();
void Close();
[[nodiscard]] bool IsOpen();
[[nodiscard]] int Channels();

// Starts a clip on a free channel (the oldest sound gives way when none is free); the channel, or -1.
int Play(const AudioClip& clip, float volume, bool loop);
void Halt(int channel);
[[nodiscard]] bool IsPlaying(int channel);
void SetVolume(int channel, float volume);
// Pauses or resumes every channel.
void SetPaused(bool paused);
// Channels sounding now: playing and not paused.
[[nodiscard]] int AudibleCount();

}  // namespace platform::mixer
