// Menu: the overlay of the gameplay scene, shown while the level loads and until the ball's first swipe. Its
// children "LoadingAnimation" (shown while the level is generated) and "Tutorial" (the prompt towards the
// skin shop; while shown the ball does not move) are found by name. The menu also owns the sound setting,
// saved under "soundEnabled" and applied as the global audio pause whenever the menu starts.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"

class Menu : public platform::ComponentOf<Menu> {
public:
    platform::Sprite soundEnabled;                      // switch icon when sound is on; set in the scene
    platform::Sprite soundDisabled;                     // switch icon when sound is off; set in the scene
    platform::Ref<platform::Button> soundToggleButton;  // "Settings/SoundButton"; found when the menu starts

    [[nodiscard]] const char* TypeName() const override { return "Menu"; }
    void OnStart() override;

    // The saved setting; absent means on, and is then written back as on.
    [[nodiscard]] bool SoundEnabled();
    // Saves the setting (no flush), shows its icon on the switch and pauses all audio when off.
    void SetSoundEnabled(bool enabled);

    // Hides "LoadingAnimation"; the level generator calls it once the level is built.
    void DisableLoadingAnimation();
    // The children by name, or nullptr when the scene lacks them.
    [[nodiscard]] platform::Object* LoadingAnimation() const;
    [[nodiscard]] platform::Object* Tutorial() const;
    // "Tutorial" is switched on (its own flag).
    [[nodiscard]] bool IsTutorialShown() const;
};
