// AudioClip: a mono sound held in memory as 16-bit samples, registered by name ("pop", "explosion") by
// content/, either made already or as the way to make it: then it is made when first played or asked for, or
// in the frames' spare time (platform/core/backlog.h), whichever comes first. Sound sources name the clip
// they play. The registry keeps every clip for the rest of the run; registering a name again replaces the
// clip for later plays.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioClip {
public:
    // make gives the samples: -1..1 (clipped beyond); sampleRate in Hz.
    AudioClip(std::string name, std::function<std::vector<float>()> make, int sampleRate);

    // Adds a clip to the registry, replacing one of the same name; returns it.
    static std::shared_ptr<const AudioClip> Register(std::string name, std::span<const float> samples,
                                                     int sampleRate);
    // Adds a clip made when first needed (see above), replacing one of the same name; returns it.
    static std::shared_ptr<const AudioClip> Register(std::string name,
                                                     std::function<std::vector<float>()> make,
                                                     int sampleRate);
    // The registered clip, or nullptr.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Find(std::string_view name);

    [[nodiscard]] const std::string& Name() const { return name_; }
    // The samples, made first if they were not yet.
    [[nodiscard]] const std::vector<std::int16_t>& Samples() const;
    [[nodiscard]] int SampleRate() const { return sampleRate_; }
    // Seconds.
    [[nodiscard]] double Length() const;
    // Unique per clip made in this run, so a replaced clip is never mistaken for its successor.
    [[nodiscard]] std::uint64_t Serial() const { return serial_; }

private:
    std::string name_;
    int sampleRate_;
    std::uint64_t serial_;
    mutable std::vector<std::int16_t> samples_;
    mutable std::function<std::vector<float>()> make_;  // empty once the samples are made
};

}  // namespace platform
