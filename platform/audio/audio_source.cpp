/*
 * Ties one voice to a component: Play looks the clip up by name, stops the voice held so far and
 * stores the new one, through which later calls reach the sound. Enable, disable and destroy
 * events run through the same Play and Stop. Time is read from the scene's clock, which decides
 * when a silent voice ends.
 */
#include "platform/audio/audio_source.h"

#include <cassert>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace platform {
namespace {

// Position of source among the audio sources of its object, so a copy finds its counterpart.
std::size_t IndexOf(const AudioSource& source) {
    // Only audio sources advance the index: among a source, some other component and a second
    // source, the second source gets 1.
    std::size_t index = 0;
    for (const auto& c : source.GetObject().Components()) {
        if (c.get() == &source) return index;
        if (dynamic_cast<const AudioSource*>(c.get())) ++index;
    }
    return index;
}

}  // namespace

AudioSource::AudioSource(std::string clip, float volume) : clip_(std::move(clip)), volume_(volume) {}

// voice_ is not copied and starts empty; with a shared voice, stopping the copy would halt the
// original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_) {}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    Audio::SetVolume(voice_, volume_);
}

double AudioSource::Now() const {
    return GetScene().Clock().time;
}

void AudioSource::Play() {
    const Object& o = GetObject();
    if (o.IsTemplate() || !o.ActiveInHierarchy()) {
        LogWarning("AUDIO: '" + o.Path() + "': a source on an inactive object or a template does not play");
        return;
    }
    const auto clip = AudioClip::Find(clip_);
    if (!clip) {
        LogWarning("AUDIO: '" + o.Path() + "': no clip named \"" + clip_ + "\"");
        return;
    }
    // The old sound stops only after the checks have passed, so a refused Play leaves it running.
    Audio::Stop(voice_);
    voice_ = Audio::Play(*clip, volume_, loop_, Now());
}

void AudioSource::Stop() {
    Audio::Stop(voice_);
}

bool AudioSource::IsPlaying() const {
    return Audio::IsPlaying(voice_, Now());
}

AudioSource& AudioSource::CreateCopy(Object* parent) const {
    Object& copy = GetScene().Instantiate(GetObject(), parent);
    const std::size_t wanted = IndexOf(*this);
    std::size_t index = 0;
    for (const auto& c : copy.Components()) {
        auto* source = dynamic_cast<AudioSource*>(c.get());
        if (!source) continue;
        if (index == wanted) return *source;
        ++index;
    }
    assert(false && "a copy has the sources of its original");
    return *copy.GetComponent<AudioSource>();
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

// Harmless after OnDisable: the first Stop emptied the voice, and an empty voice owns no channel.
void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace platform
