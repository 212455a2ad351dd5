/*
 * Shows a panel while the game is paused and holds the pause until a button is used. OnCreate
 * announces the screen to the scene, OnStart hides the panel and wires its buttons, and OnPause
 * then shows or hides the panel as pauses begin and end. Resume only lets go of the hold; hiding
 * the panel is left to OnPause(false).
 */
#include "game/frontend/pause_screen.h"

#include <functional>
#include <string_view>

#include "game/common/scene_names.h"
#include "game/frontend/menu.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/pause.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace {

constexpr const char* kPanel = "Panel";

}  // namespace

void PauseScreen::OnCreate() {
    GetScene().SetPauseScreen(true);
}

void PauseScreen::OnStart() {
    platform::Object* panel = Panel();
    if (!panel) {
        platform::LogWarning("PAUSE: '" + GetObject().Path() +
                             "' has no child \"Panel\"; pauses show nothing");
        return;
    }
    panel->SetActive(false);
    const std::pair<const char*, std::function<void()>> clicks[] = {
        {"ResumeButton", [this] { Resume(); }},
        {"SoundButton", [this] { ToggleSound(); }},
        {"MenuButton", [this] { BackToMenu(); }},
    };
    for (const auto& [name, action] : clicks) {
        // Without the menu there is no sound setting to switch, and no switch.
        if (!menu && std::string_view(name) == "SoundButton") continue;
        platform::Object* o = panel->Child(name);
        auto* button = o ? o->GetComponent<platform::Button>() : nullptr;
        if (button)
            button->AddClickAction(action);
        else
            platform::LogWarning("PAUSE: '" + GetObject().Path() + "' has no " + kPanel + "/" + name);
    }
}

platform::Object* PauseScreen::Panel() const {
    return GetObject().Child(kPanel);
}

void PauseScreen::OnPause(bool paused) {
    platform::Object* panel = Panel();
    // Without a panel the pause is not held, as there would be no button to let go of it.
    if (!panel) return;
    panel->SetActive(paused);
    if (!paused) return;
    // Shown, the screen keeps the game paused until the player chooses.
    platform::Pause::SetHeld(true);
    // The sound setting can also be changed from the menu, so the label is written anew at each
    // pause instead of keeping its last text.
    ShowSound();
}

void PauseScreen::Resume() {
    platform::Pause::SetHeld(false);
}

void PauseScreen::ToggleSound() {
    if (!menu) return;
    menu->SetSoundEnabled(!menu->SoundEnabled());
    ShowSound();
}

void PauseScreen::BackToMenu() {
    GetScene().RequestLoad(scene_names::kMain);
}

void PauseScreen::ShowSound() {
    platform::Object* button = Panel() ? Panel()->Child("SoundButton") : nullptr;
    platform::Object* text = button ? button->Child("Label") : nullptr;
    auto* label = text ? text->GetComponent<platform::Label>() : nullptr;
    if (label && menu) label->text = menu->SoundEnabled() ? "Sound: On" : "Sound: Off";
}
