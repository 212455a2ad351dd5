/*
 * Turns float samples into 16-bit clips and keeps the registered ones in a map by name. Ownership
 * is shared, so a replaced clip lives on for whoever still holds it.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>

namespace platform {
namespace {

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    return clips;
}

std::uint64_t NextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::span<const float> samples, int sampleRate)
    : name_(std::move(name)), sampleRate_(sampleRate), serial_(NextSerial()) {
    assert(sampleRate > 0);
    samples_.reserve(samples.size());
    // Clamping first keeps 1.5 from overflowing 16 bits: it becomes 32767. The scale is symmetric,
    // so -1 becomes -32767.
    for (float s : samples)
        samples_.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)));
}

std::shared_ptr<const AudioClip> AudioClip::Register(std::string name, std::span<const float> samples,
                                                     int sampleRate) {
    // The clip gets a copy of name because the next line still needs it as the map key.
    auto clip = std::make_shared<const AudioClip>(name, samples, sampleRate);
    Registry()[std::move(name)] = clip;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Find(std::string_view name) {
    auto& clips = Registry();
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

double AudioClip::Length() const {
    // The cast prevents integer division: 22050 samples at 44100 Hz give 0.5, not 0.
    return static_cast<double>(samples_.size()) / sampleRate_;
}

}  // namespace platform
