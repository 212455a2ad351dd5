// AudioListener: the global audio pause (the player's sound setting). It belongs to the run, not to a scene,
// so it holds across scene loads. While it holds nothing is heard: sounds already playing are held and go on
// when it lifts; sounds started during it stay silent for good (see audio.h). The run's pause
// (platform/core/pause.h) holds the sounds as well, through SetHeld, without silencing those started
// later.
#pragma once

namespace platform {

class AudioListener {
public:
    static void SetPause(bool paused);
    [[nodiscard]] static bool IsPaused();
    // Holds every sound where it is while the run is paused; they go on when it lets go.
    static void SetHeld(bool held);
    // The mixer's channels are paused: by the sound setting or by the run's pause.
    [[nodiscard]] static bool IsQuiet();
};

}  // namespace platform
