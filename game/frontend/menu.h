// Menu: the overlay of the gameplay scene, shown while the level loads and until the ball's first swipe. Its
// children are found by name: "Settings" (a panel, hidden at start, flipped by "SettingsButton") holding the
// sound switch "SoundButton" and the credits button "AttributionButton"; "SkinSceneButton" to the shop; the
// level jump "LevelNum" (a text field) with "LoadLevelButton"; "LoadingAnimation" (shown while the level is
// generated) and "Tutorial" (the prompt towards the shop; while shown the ball does not move, and the start
// hint "Hint" with its "Arrows" is hidden). The menu owns
// the sound setting, saved under "soundEnabled" and applied as the global audio pause whenever it starts.
#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"

class Menu : public platform::ComponentOf<Menu> {
public:
    platform::Sprite soundEnabled;                      // switch icon when sound is on; set in the scene
    platform::Sprite soundDisabled;                     // switch icon when sound is off; set in the scene
    platform::Ref<platform::Button> soundToggleButton;  // "Settings/SoundButton"; found when the menu starts
    std::string levelRefused = "1 or more";             // the level field's word for a level below 1
    platform::Color levelRefusedColor = platform::Color::Bytes(210, 40, 40);

    [[nodiscard]] const char* TypeName() const override { return "Menu"; }
    // The set-up: hides the panel, applies the sound setting, attaches the buttons' clicks, shows the prompt.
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
    [[nodiscard]] platform::Object* Settings() const;
    // "Tutorial" is switched on (its own flag).
    [[nodiscard]] bool IsTutorialShown() const;

    // Shows "Settings" when hidden and hides it when shown (its own flag).
    void ToggleSettings();
    // Jumps to the level typed in "LevelNum": saves it (no flush) and reloads "Main". A text that is not a
    // whole 32-bit number changes nothing; a level below 1 is refused: the field empties and shows
    // levelRefused in its place.
    void LoadTypedLevel();

private:
    void ShowTutorial(platform::Object& tutorial);
    // The button at path under the menu, warning when the scene lacks it.
    [[nodiscard]] platform::Button* ButtonAt(const char* path) const;
    void OnClick(const char* path, std::function<void()> action) const;

    mutable platform::Ref<platform::Object> tutorial_;  // the last "Tutorial" found
};
