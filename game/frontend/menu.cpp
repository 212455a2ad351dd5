/*
 * Runs the menu over the game scene: start-up hides the settings panel, applies the saved sound
 * setting and wires the buttons, whose clicks then change saved values, flip the panel or request
 * another scene. Children are looked up by name, and a missing button costs a warning and its
 * click, not the rest of the set-up. The sound setting and the typed level go through Preferences,
 * where a later load of the scene finds them.
 */
#include "game/frontend/menu.h"

#include <optional>
#include <string>

#include "game/common/saved_int.h"
#include "game/common/saved_keys.h"
#include "game/common/scene_names.h"
#include "game/frontend/shop_tutorial.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/parse.h"
#include "platform/core/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"

void Menu::OnStart() {
    if (platform::Object* settings = Settings()) settings->SetActive(false);
    OnClick("SettingsButton", [this] { ToggleSettings(); });
    soundToggleButton = ButtonAt("Settings/SoundButton");
    // Writing the setting back to itself is what applies it: the icon and the global audio pause
    // are set from the saved value. The button must be found first, since the icon is its child.
    SetSoundEnabled(SoundEnabled());
    if (soundToggleButton) soundToggleButton->AddClickAction([this] { SetSoundEnabled(!SoundEnabled()); });
    platform::Scene& scene = GetScene();
    OnClick("SkinSceneButton", [&scene] { scene.RequestLoad(scene_names::kSkinSelection); });
    OnClick("Settings/AttributionButton", [&scene] { scene.RequestLoad(scene_names::kAttribution); });
    OnClick("LoadLevelButton", [this] { LoadTypedLevel(); });
    if (platform::Object* tutorial = Tutorial(); tutorial && shop_tutorial::Due()) ShowTutorial(*tutorial);
}

void Menu::ShowTutorial(platform::Object& tutorial) {
    tutorial.SetActive(true);
    // The ball waits for the purchase: a hint to drag would send the player the wrong way.
    for (const char* name : {"Hint", "Arrows"})
        if (platform::Object* hint = GetObject().Child(name)) hint->SetActive(false);
}

bool Menu::SoundEnabled() {
    return ReadSavedInt(saved_keys::kSoundEnabled, 1) > 0;
}

void Menu::SetSoundEnabled(bool enabled) {
    platform::Preferences::Instance().SetInt(saved_keys::kSoundEnabled, enabled ? 1 : 0);
    platform::Object* icon = soundToggleButton ? soundToggleButton->GetObject().Child("Image") : nullptr;
    if (auto* image = icon ? icon->GetComponent<platform::Image>() : nullptr)
        image->sprite = enabled ? soundEnabled : soundDisabled;
    platform::AudioListener::SetPause(!enabled);
}

void Menu::DisableLoadingAnimation() {
    if (platform::Object* loading = LoadingAnimation()) loading->SetActive(false);
}

platform::Object* Menu::LoadingAnimation() const {
    return GetObject().Child("LoadingAnimation");
}

// The cached object is returned only while it exists, is not being destroyed and is still a direct
// child of this menu; otherwise the name is searched again. A menu without a tutorial has nothing
// to cache and so searches at each call.
platform::Object* Menu::Tutorial() const {
    // The ball asks every fixed step: found once, then only checked.
    if (platform::Object* t = tutorial_.Get(); t && !t->IsDestroying() && t->Parent() == &GetObject())
        return t;
    tutorial_ = GetObject().Child("Tutorial");
    return tutorial_.Get();
}

platform::Object* Menu::Settings() const {
    return GetObject().Child("Settings");
}

bool Menu::IsTutorialShown() const {
    const platform::Object* tutorial = Tutorial();
    return tutorial && tutorial->ActiveSelf();
}

void Menu::ToggleSettings() {
    if (platform::Object* settings = Settings()) settings->SetActive(!settings->ActiveSelf());
}

void Menu::LoadTypedLevel() {
    platform::Object* field = GetObject().Child("LevelNum");
    auto* input = field ? field->GetComponent<platform::InputField>() : nullptr;
    if (!input) return;
    const std::optional<std::int32_t> level = platform::ParseInt32(input->Text());
    if (!level) return;
    // Typing 0 gets past the parser but ends here, with nothing saved and no reload. The text is
    // emptied because a placeholder shows only in an empty field.
    if (*level < 1) {
        input->SetText("");
        input->placeholder = levelRefused;
        input->placeholderColor = levelRefusedColor;
        return;
    }
    // Saved before the reload is requested, because the new run takes its level from the saved
    // number.
    platform::Preferences::Instance().SetInt(saved_keys::kCurrentLevel, *level);
    GetScene().RequestLoad(scene_names::kMain);
}

platform::Button* Menu::ButtonAt(const char* path) const {
    platform::Object* o = GetObject().Find(path);
    auto* button = o ? o->GetComponent<platform::Button>() : nullptr;
    if (!button) platform::LogWarning("MENU: '" + GetObject().Path() + "' has no button " + path);
    return button;
}

void Menu::OnClick(const char* path, std::function<void()> action) const {
    if (platform::Button* button = ButtonAt(path)) button->AddClickAction(std::move(action));
}
