// The embedded haptics service: a desktop has no haptics, so it reports unsupported unless the setting
// "haptics.supported" is true; then every vibration and pulse is written to the log
// ("HAPTICS: pulse intensity 1.00 sharpness 0.50"). Every call is counted, supported or not, for tests;
// with vibration turned off a call is dropped and counted as muted instead.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/services/haptics_service.h"

namespace platform {

class LocalHapticsService final : public HapticsService {
public:
    struct Pulse {
        float intensity = 0;
        float sharpness = 0;
    };

    [[nodiscard]] bool IsSupported() const override;
    [[nodiscard]] bool IsEnabled() const override;
    void Vibrate() override;
    void TransientPulse(float intensity, float sharpness) override;
    void VibrateDevice() override;

    [[nodiscard]] int Vibrations() const { return vibrations_; }
    [[nodiscard]] int DeviceVibrations() const { return deviceVibrations_; }
    [[nodiscard]] int Pulses() const { return pulses_; }
    [[nodiscard]] int Muted() const { return muted_; }
    [[nodiscard]] Pulse LastPulse() const { return lastPulse_; }
    [[nodiscard]] nlohmann::json Dump() const;

private:
    int vibrations_ = 0;
    int deviceVibrations_ = 0;
    int pulses_ = 0;
    int muted_ = 0;
    Pulse lastPulse_;
};

}  // namespace platform
