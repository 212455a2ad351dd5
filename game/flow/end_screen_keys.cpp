/*
 * Turns the confirm command into a click on Main's end button, provided the button and its parents
 * are active and it is interactable.
 */
#include "game/flow/end_screen_keys.h"

#include "game/flow/main.h"
#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

void EndScreenKeys::OnUpdate() {
    if (!main || !platform::Input::Instance().WasPressed(platform::Command::Confirm)) return;
    platform::Button* button = main->nextLevelButton.Get();
    if (button && button->GetObject().ActiveInHierarchy() && button->interactable) button->Click();
}
