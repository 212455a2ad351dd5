// AnimPlayerWin: the level-completion hook on the ball's winning state. Entering that state completes the
// level (Main::CompleteLevel through the ball's Player), so the level ends when the machine gets there, not
// when the finish line is touched.
#pragma once

#include "platform/anim/state_hook.h"

class AnimPlayerWin : public platform::StateHookOf<AnimPlayerWin> {
public:
    void OnStateEnter(platform::Animator& animator, float dt) override;
};
