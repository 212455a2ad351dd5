#include "platform/ui/button.h"

namespace platform {

void Button::AddClickAction(std::function<void()> action) {
    actions_.Add(std::move(action));
}

void Button::Click() {
    if (interactable) actions_.Run();
}

Color Button::CurrentTint() const {
    if (!interactable) return disabledColor;
    return pressed_.on ? pressedColor : normalColor;
}

}  // namespace platform
