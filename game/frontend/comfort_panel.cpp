/*
 * Connects the comfort settings to the buttons of the settings panel. A table pairs each button's
 * path with its label text and the function that reads its setting; start-up walks it to attach
 * the clicks, and ShowSettings walks it to write the labels. The state itself stays in
 * ComfortSettings, so a click writes there first and the labels are then redrawn from what is read
 * back.
 */
#include "game/frontend/comfort_panel.h"

#include <functional>
#include <string>

#include "game/common/comfort_settings.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace {

struct Switch {
    const char* path;
    const char* name;  // as the label says it
    bool (*read)();
};

// The order must match the toggles array in OnStart, which is paired with this table by index: a
// row added or moved here needs the same change there.
const Switch kSwitches[] = {
    {"Settings/VibrationButton", "Vibration", &ComfortSettings::VibrationEnabled},
    {"Settings/ReducedMotionButton", "Less motion", &ComfortSettings::ReducedMotion},
    {"Settings/LargeTextButton", "Large text", &ComfortSettings::LargeText},
};

}  // namespace

void ComfortPanel::OnStart() {
    ComfortSettings::Apply();
    const std::function<void()> toggles[] = {[this] { ToggleVibration(); }, [this] { ToggleReducedMotion(); },
                                             [this] { ToggleLargeText(); }};
    for (std::size_t i = 0; i < std::size(kSwitches); ++i) {
        platform::Object* o = GetObject().Find(kSwitches[i].path);
        auto* button = o ? o->GetComponent<platform::Button>() : nullptr;
        if (button)
            button->AddClickAction(toggles[i]);
        else
            platform::LogWarning("MENU: '" + GetObject().Path() + "' has no " + kSwitches[i].path);
    }
    ShowSettings();
}

void ComfortPanel::ToggleVibration() {
    ComfortSettings::SetVibrationEnabled(!ComfortSettings::VibrationEnabled());
    ShowSettings();
}

void ComfortPanel::ToggleReducedMotion() {
    ComfortSettings::SetReducedMotion(!ComfortSettings::ReducedMotion());
    ShowSettings();
}

void ComfortPanel::ToggleLargeText() {
    ComfortSettings::SetLargeText(!ComfortSettings::LargeText());
    ShowSettings();
}

void ComfortPanel::ShowSettings() const {
    for (const Switch& s : kSwitches) {
        // "Settings/LargeTextButton" becomes "Settings/LargeTextButton/Label"; a button without
        // that child is skipped.
        platform::Object* o = GetObject().Find(std::string(s.path) + "/Label");
        if (auto* label = o ? o->GetComponent<platform::Label>() : nullptr)
            label->text = std::string(s.name) + (s.read() ? ": On" : ": Off");
    }
}
