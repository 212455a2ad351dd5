// EndScreen: the end of a run as the player sees it. The game controller shows and hides the end buttons and
// the headline; this watches them and tells its animators — the panel that slides in, the dim over the level
// — through two bools: "Completed" (the headline is up) and "Failed" (the end button is up without it). The
// graphs decide the timing, so a death can play out before its buttons arrive. A second chance hides the
// buttons and both bools fall back to false.
//
// Behind the headline and the buttons lies a card, fitted each frame to the buttons shown: an offer used up
// (the second chance after a second death, the extra stars once watched) takes its part of the card with it.
// A failed run gets a headline of its own; both kinds show the run's result on two lines under the headline:
// the level, score and best, then how far the ball fell or the stars the level paid.
#pragma once

#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"

class Main;

class EndScreen : public platform::ComponentOf<EndScreen> {
public:
    platform::Ref<Main> main;                                  // the game controller; set in the scene
    std::vector<platform::Ref<platform::Animator>> animators;  // each gets "Completed" and "Failed"
    platform::Ref<platform::Object> card;  // behind the headline, result and buttons; a RectTransform
    platform::Ref<platform::Label> failedHeadline;  // over a failed run's card, in the completed one's place
    platform::Ref<platform::Label> resultText;      // level, score and best
    platform::Ref<platform::Label> detailText;      // how far the ball fell, or the stars earned
    float cardTop = 480;                            // canvas units, in the card's parent
    float cardPadding = 45;  // canvas units from the lowest button shown down to the card's edge

    [[nodiscard]] const char* TypeName() const override { return "EndScreen"; }
    void OnUpdate() override;

private:
    void ShowResult(bool completed, bool failed);
    void FitCard();

    bool hiddenLastFrame_ = false;
};
