// ComfortPanel: the comfort switches of the menu's settings panel, on the menu object. It finds the buttons
// "Settings/VibrationButton", "Settings/ReducedMotionButton" and "Settings/LargeTextButton" under its object;
// a click flips the setting (ComfortSettings) and the button's child "Label" says which way it is
// ("Vibration: On"). When the menu starts it hands the saved settings to the platform.
#pragma once

#include "platform/core/component.h"

class ComfortPanel : public platform::ComponentOf<ComfortPanel> {
public:
    [[nodiscard]] const char* TypeName() const override { return "ComfortPanel"; }
    void OnStart() override;

    // Flips a setting, as its button's click does.
    void ToggleVibration();
    void ToggleReducedMotion();
    void ToggleLargeText();

private:
    void ShowSettings() const;
};
