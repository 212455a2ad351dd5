/*
 * Keeps two independent pause flags and, after either is set, hands their OR to the mixer, so
 * lifting one does not resume the channels while the other still holds.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/mixer.h"

namespace platform {
namespace {

bool& Paused() {
    static bool paused = false;
    return paused;
}

bool& Held() {
    static bool held = false;
    return held;
}

}  // namespace

void AudioListener::SetPause(bool paused) {
    Paused() = paused;
    mixer::SetPaused(AudioListener::IsQuiet());
}

void AudioListener::SetHeld(bool held) {
    Held() = held;
    mixer::SetPaused(IsQuiet());
}

bool AudioListener::IsQuiet() {
    return Paused() || Held();
}

bool AudioListener::IsPaused() {
    return Paused();
}

}  // namespace platform
