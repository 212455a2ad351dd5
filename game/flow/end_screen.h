// EndScreen: the end of a run as the player sees it. The game controller shows and hides the end buttons and
// the headline; this watches them and tells its animators — the panel that slides in, the dim over the level
// — through two bools: "Completed" (the headline is up) and "Failed" (the end button is up without it). The
// graphs decide the timing, so a death can play out before its buttons arrive. A second chance hides the
// buttons and both bools fall back to false. Behind the headline and buttons lies a card, taller when the
// headline is up; EndScreen shows the one that fits.
#pragma once

#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Main;

class EndScreen : public platform::ComponentOf<EndScreen> {
public:
    platform::Ref<Main> main;                                  // the game controller; set in the scene
    std::vector<platform::Ref<platform::Animator>> animators;  // each gets "Completed" and "Failed"
    platform::Ref<platform::Object> completedCard;             // behind the headline and the buttons
    platform::Ref<platform::Object> failedCard;                // behind the buttons alone

    [[nodiscard]] const char* TypeName() const override { return "EndScreen"; }
    void OnUpdate() override;
};
