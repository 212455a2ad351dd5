// AudioListener: the global audio pause. It belongs to the run, not to a scene, so it holds across scene
// loads. While it holds nothing is heard: sounds already playing are held and go on when it lifts; sounds
// started during it stay silent for good (see audio.h).
#pragma once

namespace platform {

class AudioListener {
public:
    static void SetPause(bool paused);
    [[nodiscard]] static bool IsPaused();
};

}  // namespace platform
