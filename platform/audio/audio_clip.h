// AudioClip: a mono sound held in memory as 16-bit samples, made by content/ at start-up and registered by
// name ("pop", "explosion"). Sound sources name the clip they play. The registry keeps every clip for the
// rest of the run; registering a name again replaces the clip for later plays.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioClip {
public:
    // samples: -1..1 (clipped beyond), sampleRate in Hz.
    AudioClip(std::string name, std::span<const float> samples, int sampleRate);

    // Adds a clip to the registry, replacing one of the same name; returns it.
    static std::shared_ptr<const AudioClip> Register(std::string name, std::span<const float> samples,
                                                     int sampleRate);
    // The registered clip, or nullptr.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Find(std::string_view name);

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::vector<std::int16_t>& Samples() const { return samples_; }
    [[nodiscard]] int SampleRate() const { return sampleRate_; }
    // Seconds.
    [[nodiscard]] double Length() const;
    // Unique per clip made in this run, so a replaced clip is never mistaken for its successor.
    [[nodiscard]] std::uint64_t Serial() const { return serial_; }

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    int sampleRate_;
    std::uint64_t serial_;
};

}  // namespace platform
