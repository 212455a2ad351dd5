#include "platform/services/local_haptics_service.h"

#include <cassert>
#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/settings.h"

namespace platform {

bool LocalHapticsService::IsSupported() const {
    return Settings::Instance().GetBool("haptics.supported");
}

void LocalHapticsService::Vibrate() {
    if (!enabled_) {
        ++muted_;
        return;
    }
    ++vibrations_;
    if (IsSupported()) Log("HAPTICS: vibrate");
}

void LocalHapticsService::TransientPulse(float intensity, float sharpness) {
    assert(intensity >= 0 && intensity <= 1 && sharpness >= 0 && sharpness <= 1 &&
           "pulse values are in [0, 1]");
    if (!enabled_) {
        ++muted_;
        return;
    }
    ++pulses_;
    lastPulse_ = Pulse{intensity, sharpness};
    if (!IsSupported()) return;
    char line[80];
    std::snprintf(line, sizeof line, "HAPTICS: pulse intensity %.2f sharpness %.2f", intensity, sharpness);
    Log(line);
}

void LocalHapticsService::VibrateDevice() {
    if (!enabled_) {
        ++muted_;
        return;
    }
    ++deviceVibrations_;
    if (IsSupported()) Log("HAPTICS: device vibrate");
}

nlohmann::json LocalHapticsService::Dump() const {
    return {
        {"supported", IsSupported()}, {"vibrations", vibrations_}, {"deviceVibrations", deviceVibrations_},
        {"pulses", pulses_},          {"enabled", enabled_},       {"muted", muted_}};
}

}  // namespace platform
