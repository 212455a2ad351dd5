/*
 * Passes each vibration or pulse to the browser's vibration call and counts it. The saved setting
 * is checked first, so a muted call raises only the muted count and leaves the last pulse as it
 * was. Support decides only whether a log line is written, not whether the call is counted or
 * passed on.
 */
#include "platform/services/local_haptics_service.h"

#include <cassert>
#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/settings.h"
#include "platform/core/web_page.h"
#include "platform/storage/preferences.h"

namespace platform {
namespace {

// Lengths in milliseconds for a browser's Vibration API: a short buzz, the strongest pulse, and the
// device's own long vibration.
constexpr int kVibrateMs = 40;
// Scaled by intensity and rounded to whole milliseconds: 1.0 gives 30, 0.25 gives 7.5 and so 8,
// and anything below 1/60 gives 0.
constexpr float kPulseMs = 30;
constexpr int kDeviceVibrateMs = 400;

}  // namespace

bool LocalHapticsService::IsSupported() const {
    return Settings::Instance().GetBool("haptics.supported") || web::CanVibrate();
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
    web::Vibrate(kVibrateMs);
    if (IsSupported()) LogDetail("HAPTICS: vibrate");
}

void LocalHapticsService::TransientPulse(float intensity, float sharpness) {
    // Checked ahead of the setting, so a debug build catches a bad value even while vibration is
    // off.
    assert(intensity >= 0 && intensity <= 1 && sharpness >= 0 && sharpness <= 1 &&
           "pulse values are in [0, 1]");
    if (!IsEnabled()) {
        ++muted_;
        return;
    }
    ++pulses_;
    lastPulse_ = Pulse{intensity, sharpness};
    // The Vibration API knows only a length: a stronger pulse lasts longer.
    web::Vibrate(static_cast<int>(kPulseMs * intensity + 0.5f));
    if (!IsSupported()) return;
    // With both values in range the text is 44 characters long, so it fits whole.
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
    web::Vibrate(kDeviceVibrateMs);
    if (IsSupported()) LogDetail("HAPTICS: device vibrate");
}

nlohmann::json LocalHapticsService::Dump() const {
    return {
        {"supported", IsSupported()}, {"vibrations", vibrations_}, {"deviceVibrations", deviceVibrations_},
        {"pulses", pulses_},          {"enabled", IsEnabled()},    {"muted", muted_}};
}

}  // namespace platform
