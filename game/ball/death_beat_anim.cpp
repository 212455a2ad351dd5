/*
 * Plays the ball's death beat as an animator state hook: a burst and a haptic pulse on entry, then
 * a camera shake that fades over the state. The shake is written to the camera's draw offset
 * alone, so the camera object's position is left as it is.
 */
#include "game/ball/death_beat_anim.h"

#include <cmath>

#include "game/common/comfort_settings.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/services/services.h"

namespace {

// Two frequencies that never line up, so the shake wanders instead of tracing a line; radians per second.
constexpr float kShakeFrequencyX = 71;
constexpr float kShakeFrequencyY = 53;
constexpr float kPulseSharpness = 1;

platform::Camera* MainCamera(platform::Animator& animator) {
    return platform::Camera::Main(animator.GetObject().GetScene());
}

}  // namespace

void DeathBeatAnim::OnStateEnter(platform::Animator& animator, float /*dt*/) {
    elapsed_ = 0;
    platform::Object& ball = animator.GetObject();
    if (const platform::Object* burst = ball.GetScene().FindTemplate(settings_.burstTemplate))
        ball.GetScene().Instantiate(*burst, ball.Position());
    else
        platform::LogWarning("BALL: no template '" + settings_.burstTemplate + "' for the death burst");
    platform::HapticsService& haptics = platform::Services::Haptics();
    if (haptics.IsSupported()) haptics.TransientPulse(settings_.pulseIntensity, kPulseSharpness);
    Shake(animator);
}

void DeathBeatAnim::OnStateUpdate(platform::Animator& animator, float dt) {
    elapsed_ += dt;
    Shake(animator);
}

void DeathBeatAnim::OnStateExit(platform::Animator& animator, float /*dt*/) {
    // Putting the clock at the end makes Shake clear the offset, so leaving the state early cannot
    // strand the view off centre.
    elapsed_ = settings_.shakeSeconds;
    Shake(animator);
}

void DeathBeatAnim::Shake(platform::Animator& animator) const {
    platform::Camera* camera = MainCamera(animator);
    if (!camera) return;
    // A shake length of zero counts as already over, which also avoids dividing by it.
    const float left = settings_.shakeSeconds > 0 ? 1 - elapsed_ / settings_.shakeSeconds : 0;
    if (left <= 0 || ComfortSettings::ReducedMotion()) {
        camera->drawOffset = {};
        return;
    }
    // Squaring makes the fade steep at first: halfway through, a quarter of the power is left.
    const float power = settings_.shakePower * left * left;
    camera->drawOffset = {power * std::sin(elapsed_ * kShakeFrequencyX),
                          power * std::cos(elapsed_ * kShakeFrequencyY)};
}
