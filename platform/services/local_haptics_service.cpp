/*
 * Counts vibration and pulse requests and, when the support setting is on, logs them in place of
 * driving hardware. Each request checks the player's saved choice first, is then counted, and only
 * after that looks at support.
 */
#include "platform/services/local_haptics_service.h"

#include <cassert>
#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/settings.h"
#include "platform/storage/preferences.h"

namespace platform {

bool LocalHapticsService::IsSupported() const {
    return Settings::Instance().GetBool("haptics.supported");
}

bool LocalHapticsService::IsEnabled() const {
    const Preferences& prefs = Preferences::Instance();
    return !prefs.HasKey(kVibrationEnabledKey) || prefs.GetInt(kVibrationEnabledKey) > 0;
}

void LocalHapticsService::Vibrate() {
    if (!IsEnabled()) {
        ++muted_;
        return;
    }
    ++vibrations_;
    if (IsSupported()) LogDetail("HAPTICS: vibrate");
}

void LocalHapticsService::TransientPulse(float intensity, float sharpness) {
    // Checked before the vibration setting, so a value out of range is caught even when the pulse
    // would be muted.
    assert(intensity >= 0 && intensity <= 1 && sharpness >= 0 && sharpness <= 1 &&
           "pulse values are in [0, 1]");
    if (!IsEnabled()) {
        ++muted_;
        return;
    }
    ++pulses_;
    // Holds the latest pulse that was not muted, supported or not; a muted one leaves the earlier
    // values in place.
    lastPulse_ = Pulse{intensity, sharpness};
    if (!IsSupported()) return;
    // Values in [0, 1] give 44 characters and the terminator, and snprintf cuts longer text to
    // fit.
    char line[80];
    std::snprintf(line, sizeof line, "HAPTICS: pulse intensity %.2f sharpness %.2f", intensity, sharpness);
    LogDetail(line);
}

void LocalHapticsService::VibrateDevice() {
    if (!IsEnabled()) {
        ++muted_;
        return;
    }
    ++deviceVibrations_;
    if (IsSupported()) LogDetail("HAPTICS: device vibrate");
}

nlohmann::json LocalHapticsService::Dump() const {
    return {
        {"supported", IsSupported()}, {"vibrations", vibrations_}, {"deviceVibrations", deviceVibrations_},
        {"pulses", pulses_},          {"enabled", IsEnabled()},    {"muted", muted_}};
}

}  // namespace platform
