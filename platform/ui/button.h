// Button: a press that starts and ends on it (nothing above it in between) runs its click actions, in the
// order they were added. While pressed or not interactable it tints the Image on its object. Click actions
// are added in code when a screen starts; a copy of a button (from a template) starts without any. A press on
// a button is also an ordinary touch for the game. A click plays the button's click sound, if it names one,
// on no object of the scene, so a click that leaves the scene is heard to its end.
#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/action_list.h"

namespace platform {

class Button : public ComponentOf<Button> {
public:
    bool interactable = true;  // a button that is not takes no clicks and shows disabledColor
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::string clickSound;  // a registered clip (audio_clip.h) played at each click; none when empty

    [[nodiscard]] const char* TypeName() const override { return "Button"; }

    void AddClickAction(std::function<void()> action);
    void ClearClickActions() { actions_.Clear(); }
    [[nodiscard]] std::size_t ClickActionCount() const { return actions_.Size(); }
    // Plays the click sound and runs the click actions now, as a finished press does; nothing when not
    // interactable.
    void Click();

    [[nodiscard]] bool IsPressed() const { return pressed_.on; }
    // The tint for the current look: normal, pressed or disabled.
    [[nodiscard]] Color CurrentTint() const;

private:
    friend class UiSystem;
    struct Pressed {
        bool on = false;
        Pressed() = default;
        Pressed(const Pressed&) {}
        Pressed& operator=(const Pressed&) { return *this; }
    };

    void PlayClickSound() const;

    ActionList<> actions_;
    Pressed pressed_;
};

}  // namespace platform
