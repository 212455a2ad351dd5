#include "game/frontend/menu.h"

#include "game/flow/saved_int.h"
#include "game/flow/saved_keys.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"

void Menu::OnStart() {
    platform::Object* button = GetObject().Find("Settings/SoundButton");
    soundToggleButton = button ? button->GetComponent<platform::Button>() : nullptr;
    if (!soundToggleButton)
        platform::LogWarning("MENU: '" + GetObject().Path() + "' has no Settings/SoundButton");
    SetSoundEnabled(SoundEnabled());
}

bool Menu::SoundEnabled() {
    if (const auto saved = ReadSavedInt(saved_keys::kSoundEnabled)) return *saved > 0;
    SetSoundEnabled(true);
    return true;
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

platform::Object* Menu::Tutorial() const {
    return GetObject().Child("Tutorial");
}

bool Menu::IsTutorialShown() const {
    const platform::Object* tutorial = Tutorial();
    return tutorial && tutorial->ActiveSelf();
}
