/*
 * Turns a finished press into its effects and picks the button's tint. Click refuses a button that
 * is not interactable before anything else, so a refused click makes no sound either.
 */
#include "platform/ui/button.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace platform {

void Button::AddClickAction(std::function<void()> action) {
    actions_.Add(std::move(action));
}

void Button::Click() {
    if (!interactable) return;
    PlayClickSound();
    actions_.Run();
}

void Button::PlayClickSound() const {
    if (clickSound.empty()) return;
    // A name without a clip only logs a warning; the click actions still run.
    if (const auto clip = AudioClip::Find(clickSound))
        Audio::Play(*clip, 1, false, GetScene().Clock().time);
    else
        LogWarning("UI: '" + GetObject().Path() + "': no clip named \"" + clickSound + "\"");
}

Color Button::CurrentTint() const {
    if (!interactable) return disabledColor;
    return pressed_.on ? pressedColor : normalColor;
}

}  // namespace platform
