// ComfortSettings: the player's comfort choices, saved in the preferences store beside the game's own keys:
// vibration on or off (the haptics service reads it and drops every pulse when off), reduced motion (no
// camera shake or roll, gentle particle effects) and large text for the HUD. Each read that finds its key
// absent writes the default back, as the saved game state does.
#pragma once

#include "platform/services/haptics_service.h"

namespace comfort_keys {

// Read by the haptics service itself.
inline constexpr const char* kVibrationEnabled =
    platform::kVibrationEnabledKey;                             // int, greater than 0: on; on
inline constexpr const char* kReducedMotion = "reducedMotion";  // int, greater than 0 means on; off
inline constexpr const char* kLargeText = "largeText";          // int, greater than 0 means on; off

}  // namespace comfort_keys

class ComfortSettings {
public:
    // How much larger the HUD's text is with large text on.
    static constexpr float kLargeTextScale = 1.25f;

    [[nodiscard]] static bool VibrationEnabled();
    [[nodiscard]] static bool ReducedMotion();
    [[nodiscard]] static bool LargeText();
    // Each saves (no flush) and hands the choice to the platform at once.
    static void SetVibrationEnabled(bool enabled);
    static void SetReducedMotion(bool reduced);
    static void SetLargeText(bool large);
    // Hands the saved choice of motion to the particle effects (the haptics service reads its own).
    static void Apply();
};
