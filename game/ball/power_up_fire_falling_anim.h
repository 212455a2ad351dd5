// PowerUpFireFallingAnim: the fire-fall hook on "PowerUpFireFalling". While the state plays the ball's
// collider is a trigger, so it passes through bricks (which break on its touch), and the ball is pushed down
// harder; leaving the state makes the ball invincible and solid again.
#pragma once

#include "platform/anim/state_hook.h"

class PowerUpFireFallingAnim : public platform::StateHookOf<PowerUpFireFallingAnim> {
public:
    // Downward force, newtons per second of update: each update pushes 1000 × its own length.
    static constexpr float kPushPerSecond = 1000;

    void OnStateEnter(platform::Animator& animator, float dt) override;
    void OnStateUpdate(platform::Animator& animator, float dt) override;
    void OnStateExit(platform::Animator& animator, float dt) override;
};
