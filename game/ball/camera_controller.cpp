#include "game/ball/camera_controller.h"

#include <cmath>

#include "game/common/ball_states.h"
#include "game/common/comfort_settings.h"
#include "game/flow/main.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace {

constexpr float kFallShakeSeconds = 0.1f;
constexpr float kFallShakePerSpeed = 0.001f;  // world units of amplitude per unit per second of fall
constexpr float kJoltSeconds = 0.1f;
constexpr float kJoltPerSpeedChange = 0.006f;  // world units of amplitude per unit per second of change
constexpr float kRollPerAmplitude = 20;        // degrees of roll per world unit of amplitude

}  // namespace

void CameraController::OnCreate() {
    playerRb = player ? player->GetComponent<platform::Rigidbody>() : nullptr;
    playerAnim = player ? player->GetComponent<platform::Animator>() : nullptr;
    if (!playerRb || !playerAnim)
        platform::LogWarning("CAMERA: '" + GetObject().Path() +
                             "' has no player with a Rigidbody and an Animator; the camera stays put");
    originalPosition = GetObject().Position();
}

void CameraController::OnUpdate() {
    const platform::Camera* camera = GetObject().GetComponent<platform::Camera>();
    if (!playerRb || !playerAnim || !camera) return;
    // No in-transition test here: the camera freezes as soon as the machine names "Death".
    if (playerAnim->CurrentStateName() == ball_states::kDeath) {
        PlaceAtRest();
        return;
    }
    const platform::Vec2 velocity = playerRb->Velocity();
    ApplyVelocityEffect(velocity);
    Follow(*camera);
    // Clears the last frame's offset and roll, since Shake leaves the position alone when its time
    // is up or motion is reduced.
    PlaceAtRest();
    if (isShaking)
        Shake(shakePower, originalShakePower, shakeDuration);
    else if (isFinishingShaking)
        Shake(finishShakePower, originalFinishShakePower, finishShakeDuration);
    previousPlayerVelocity = velocity;
}

void CameraController::ApplyVelocityEffect(platform::Vec2 velocity) {
    // If it reaches the threshold, a landing that turns -50 into 1.5 is a change of 51.5 and gives
    // a jolt of about 0.31 units.
    const float change = velocity.y - previousPlayerVelocity.y;
    // Restarting every frame holds shakeTimer near zero, so the shake stays at full strength for
    // as long as the fast fall lasts. At -50 units per second the amplitude is 0.05 units and the
    // roll at most 1 degree either way.
    if (std::abs(velocity.y) > minVelocityEffectBegin && velocity.y < 0)
        ShakeCamera(kFallShakeSeconds, kFallShakePerSpeed * std::abs(velocity.y));
    else if (std::abs(change) >= minVelocityEffectBegin)
        StopShakingCamera(true, kJoltSeconds, kJoltPerSpeedChange * std::abs(change));
}

void CameraController::Follow(const platform::Camera& camera) {
    const float target = player->Position().y - playerFollowYOffset;
    // Down only, and only while the whole view above the strip stays above the finish line's bottom; never
    // part way.
    if (originalPosition.y > target && TargetAboveFinishLine(target, camera)) originalPosition.y = target;
}

bool CameraController::TargetAboveFinishLine(float target, const platform::Camera& camera) const {
    const platform::Object* finish = main ? main->levelComplete.Get() : nullptr;
    const auto* sprite = finish ? finish->GetComponent<platform::SpriteRenderer>() : nullptr;
    if (!sprite) return true;
    const float strip = 2 * camera.orthographicSize * bottomStripShare;
    return sprite->Bounds().min.y < target - camera.orthographicSize + strip;
}

void CameraController::PlaceAtRest() {
    GetObject().SetPosition(originalPosition);
    GetObject().SetRotation(0);
}

void CameraController::Shake(float& power, float originalPower, float duration) {
    shakeTimer += DeltaTime();
    if (shakeTimer > duration) {
        StopShakingCamera();
        return;
    }
    const float x = platform::Random::Range(-power, power);
    const float y = platform::Random::Range(-power, power);
    const float roll = kRollPerAmplitude * power;
    const float rotation = platform::Random::Range(-roll, roll);
    // Reduced motion keeps the camera at rest; the draws still happen, so the run's random numbers stay the
    // same either way.
    if (!ComfortSettings::ReducedMotion()) {
        GetObject().SetPosition(originalPosition + platform::Vec3{x, y, 0});
        GetObject().SetRotation(rotation);
    }
    // Takes effect on the next frame, because power is a reference to the caller's field. For a
    // jolt of 0.3 units over 0.1 seconds, 0.05 seconds in leaves 0.15.
    power = platform::Lerp(originalPower, 0, shakeTimer / duration);
}

void CameraController::ShakeCamera(float duration, float power) {
    isFinishingShaking = false;
    isShaking = true;
    shakeTimer = 0;
    shakeDuration = duration;
    shakePower = power;
    originalShakePower = power;
}

void CameraController::StopShakingCamera(bool finalShake, float finalShakeDuration, float finalShakePower) {
    isFinishingShaking = finalShake;
    isShaking = false;
    shakeTimer = 0;
    finishShakePower = finalShakePower;
    originalFinishShakePower = finalShakePower;
    finishShakeDuration = finalShakeDuration;
    GetObject().SetRotation(0);
}
