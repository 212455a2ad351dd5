/*
 * Holds sounds by name and turns their float samples into 16-bit ones on first need. Both Register
 * overloads end in the one that stores the clip and queues its making in the backlog; Samples does
 * the work once, whoever asks first, and Length goes through it too.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>

#include "platform/core/backlog.h"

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

AudioClip::AudioClip(std::string name, std::function<std::vector<float>()> make, int sampleRate)
    : name_(std::move(name)), sampleRate_(sampleRate), serial_(NextSerial()), make_(std::move(make)) {
    assert(sampleRate > 0 && make_);
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    if (make_) {
        const std::function<std::vector<float>()> make = std::move(make_);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly: an
        // empty make_ marks the samples as made.
        make_ = nullptr;
        const std::vector<float> samples = make();
        samples_.reserve(samples.size());
        // 0.5 becomes 16383.5 and rounds to 16384; 2.0 is clipped to 1.0 and gives 32767.
        for (float s : samples)
            samples_.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)));
    }
    return samples_;
}

std::shared_ptr<const AudioClip> AudioClip::Register(std::string name, std::span<const float> samples,
                                                     int sampleRate) {
    // The span does not own its samples, so the closure keeps a copy until the clip is made.
    return Register(
        std::move(name), [kept = std::vector<float>(samples.begin(), samples.end())] { return kept; },
        sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::Register(std::string name,
                                                     std::function<std::vector<float>()> make,
                                                     int sampleRate) {
    auto clip = std::make_shared<const AudioClip>(name, std::move(make), sampleRate);
    Registry()[std::move(name)] = clip;
    // The task shares ownership, so a clip replaced in the registry before its turn is still alive
    // when it runs.
    backlog::Add([clip] { static_cast<void>(clip->Samples()); });
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Find(std::string_view name) {
    auto& clips = Registry();
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

double AudioClip::Length() const {
    return static_cast<double>(Samples().size()) / sampleRate_;
}

}  // namespace platform
