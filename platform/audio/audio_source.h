// AudioSource: a component that plays a registered clip (audio_clip.h) by name. A source plays one sound at a
// time: Play restarts it. The sound stops when the source's object is disabled or destroyed, so a sound that
// must outlive its object is played from a free-standing copy made beforehand (CreateCopy). Copies, like
// every component copy, carry the settings and none of the playing sound.
#pragma once

#include <string>

#include "platform/audio/audio.h"
#include "platform/core/component.h"

namespace platform {

class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioSource() = default;
    explicit AudioSource(std::string clip, float volume = 1);
    AudioSource(const AudioSource& other);
    [[nodiscard]] const char* TypeName() const override { return "AudioSource"; }

    // The clip's registered name; looked up at each play.
    void SetClip(std::string clip) { clip_ = std::move(clip); }
    [[nodiscard]] const std::string& Clip() const { return clip_; }
    // 0..1; applies to the sound playing now as well.
    void SetVolume(float volume);
    [[nodiscard]] float Volume() const { return volume_; }
    // Loops until stopped; read at the next play.
    void SetLoop(bool loop) { loop_ = loop; }
    [[nodiscard]] bool Loop() const { return loop_; }
    // Plays when the object becomes active in play (its first enable and every later one).
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    [[nodiscard]] bool PlayOnAwake() const { return playOnAwake_; }

    // Starts the clip from its beginning. An unknown clip, or a source on an inactive object or a template,
    // logs a warning and plays nothing.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;

    // Copies this source's object (with its children) into play: under parent keeping the local transform, or
    // as a free-standing root of the scene when parent is null. Returns the copy's matching source; the scene
    // owns the copy, which lives until it or the scene is destroyed.
    AudioSource& CreateCopy(Object* parent = nullptr) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    [[nodiscard]] double Now() const;

    std::string clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = false;
    Voice voice_;
};

}  // namespace platform
