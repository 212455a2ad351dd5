// Audio: the sound output of the run. Open it once at start-up: headless, or where no device can be opened,
// nothing is heard, yet every play is still counted, so tests and headless runs can check which sounds the
// game made. Plays go through AudioSource (audio_source.h); the global pause is AudioListener
// (audio_listener.h). Until Open is called (or after Close) Audio behaves as headless.
//
// The pause is kept here, not only in the mixer: a sound started while it holds is counted (and also counted
// as silenced) but never reaches the mixer, and does not start when the pause lifts. Sounds that were already
// playing when the pause began are held and go on when it lifts.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

class AudioClip;

// One play of a clip, as its source keeps it. A sound that does not reach the mixer (headless, paused, no
// free channel) plays silently and counts as playing until its clip's length has passed in game time.
struct Voice {
    int channel = -1;          // the mixer channel, or -1 for a silent play
    std::uint32_t serial = 0;  // 0: nothing was played
    double endTime = 0;        // silent plays: the game time (seconds) at which the sound ends
    bool loop = false;
};

class Audio {
public:
    // Opens the sound device unless headless; without a device it logs a warning and carries on unheard.
    static void Open(bool headless);
    // Stops every sound and closes the device (the orderly exit).
    static void Close();
    // A device is open and sounds are heard.
    [[nodiscard]] static bool IsOpen();

    // Plays a clip at volume 0..1 (looping until stopped when loop), now being the caller's game time in
    // seconds. Counts the play.
    static Voice Play(const AudioClip& clip, float volume, bool loop, double now);
    // Stops the voice's sound if it is still the one on its channel, and empties the voice.
    static void Stop(Voice& voice);
    [[nodiscard]] static bool IsPlaying(const Voice& voice, double now);
    static void SetVolume(const Voice& voice, float volume);

    // Plays of a clip by name since the start or the last ResetCounts; silenced ones were started during the
    // global pause.
    [[nodiscard]] static int PlayCount(std::string_view clipName);
    [[nodiscard]] static int SilencedCount(std::string_view clipName);
    static void ResetCounts();
    // Sounds the mixer makes right now (playing and not paused); 0 without a device.
    [[nodiscard]] static int AudibleCount();
};

}  // namespace platform
