// Haptics: short vibrations and transient pulses on devices that have them, and the device's own plain
// vibration. Callers test IsSupported() first; on a device without haptics every call does nothing. The
// player may turn vibration off: the choice is saved in the preferences store under kVibrationEnabledKey
// (absent means on), and the service reads it at every call and drops every vibration and pulse itself, so
// no caller needs to know.
#pragma once

namespace platform {

inline constexpr const char* kVibrationEnabledKey = "vibrationEnabled";  // int, greater than 0 means on

class HapticsService {
public:
    virtual ~HapticsService() = default;

    [[nodiscard]] virtual bool IsSupported() const = 0;
    // The player's vibration setting, as saved.
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    // A plain vibration through the haptics engine.
    virtual void Vibrate() = 0;
    // One transient pulse on the default controller. intensity and sharpness in [0, 1].
    virtual void TransientPulse(float intensity, float sharpness) = 0;
    // The device's own plain vibration, outside the haptics engine.
    virtual void VibrateDevice() = 0;
};

}  // namespace platform
