// DeathBeatAnim: the impact of a death, a hook on the ball's "Death" state. Entering it throws a burst (a
// copy of the scene's template of the given name) at the ball and sends a haptic pulse where haptics are
// supported; for its first moments the picture shakes. Only the picture: the camera object stays on its rest
// position, as it must while the ball is dead. The fling and spin are the ball's own; the end screen's graph
// waits for them to play out.
#pragma once

#include <string>

#include "platform/anim/state_hook.h"

namespace platform {
class Animator;
}

class DeathBeatAnim : public platform::StateHookOf<DeathBeatAnim> {
public:
    struct Settings {
        std::string burstTemplate;  // name of the burst's template in the ball's scene
        float shakeSeconds = 0.3f;  // how long the picture shakes
        float shakePower = 0.12f;   // world units at the start; it dies away to nothing
        float pulseIntensity = 1;   // 0..1, the haptic pulse's strength
    };

    explicit DeathBeatAnim(Settings settings) : settings_(std::move(settings)) {}

    void OnStateEnter(platform::Animator& animator, float dt) override;
    void OnStateUpdate(platform::Animator& animator, float dt) override;
    void OnStateExit(platform::Animator& animator, float dt) override;

private:
    void Shake(platform::Animator& animator) const;

    Settings settings_;
    float elapsed_ = 0;  // seconds in the state
};
