#include "platform/audio/audio_listener.h"

#include "platform/audio/mixer.h"

namespace platform {
namespace {

bool& Paused() {
    static bool paused = false;
    return paused;
}

}  // namespace

void AudioListener::SetPause(bool paused) {
    Paused() = paused;
    mixer::SetPaused(paused);
}

bool AudioListener::IsPaused() {
    return Paused();
}

}  // namespace platform
