// PauseScreen: the screen over the frozen game while the run is paused. It shows its child "Panel" when the
// pause begins, whatever began it (Escape, P, the pad's Start, the window going away), and holds the pause
// until the player resumes, so a window that comes back stays paused until then. The panel's buttons, found
// by name: "ResumeButton" lets go of the pause, "SoundButton" flips the sound setting (through the menu,
// which owns it; its child "Label" says which way it is; a scene without the menu has no such button) and
// "MenuButton" goes back to a fresh "Main".
// Nothing of it runs while the game plays; while paused only its buttons' clicks do.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Menu;

namespace platform {
class Label;
}  // namespace platform

class PauseScreen : public platform::ComponentOf<PauseScreen> {
public:
    platform::Ref<Menu> menu;  // the owner of the sound setting; set in the scene

    [[nodiscard]] const char* TypeName() const override { return "PauseScreen"; }
    // Tells the scene it has a pause screen, so the pause keys pause it.
    void OnCreate() override;
    // Hides the panel and attaches the buttons' clicks.
    void OnStart() override;
    void OnPause(bool paused) override;

    void Resume();
    void ToggleSound();
    void BackToMenu();
    [[nodiscard]] platform::Object* Panel() const;

private:
    void ShowSound();
};
