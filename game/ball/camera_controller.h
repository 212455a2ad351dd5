// CameraController: on the main camera. It keeps the camera playerFollowYOffset below the ball, moving only
// down and never so far that the view's bottom (less bottomStripShare of the view) would pass the finish
// line's, and turns the ball's speed into
// shake: a steady shake while the ball falls faster than minVelocityEffectBegin, a short jolt when its
// vertical speed changes by that much at once. The rest position (OriginalPosition) is the follow position
// without shake; the revival and the game controller read and write it. While the ball is in "Death" the
// camera rests there and the shake is frozen.
//
// minVelocityEffectBegin is also the ball's invincibility threshold: one number for both.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class Main;

namespace platform {
class Animator;
class Camera;
class Rigidbody;
}  // namespace platform

class CameraController : public platform::ComponentOf<CameraController> {
public:
    platform::Ref<platform::Object> player;        // the ball; set in the scene
    platform::Ref<Main> main;                      // the game controller; set in the scene
    float minVelocityEffectBegin = 0;              // units per second; set in the scene
    platform::Ref<platform::Rigidbody> playerRb;   // taken from player at creation
    platform::Ref<platform::Animator> playerAnim;  // taken from player at creation
private:
    platform::Vec3 originalPosition{0, 0, -10};  // the camera's position at creation replaces this

public:
    float shakeTimer = 0;  // seconds into the running shake, main or finishing
    float shakeDuration = 0;
    float shakePower = 0;  // world units, decaying to 0 over the shake
    float originalShakePower = 0;
    bool isShaking = false;
    float finishShakePower = 0;
    float originalFinishShakePower = 0;
    float finishShakeDuration = 0.5f;
    bool isFinishingShaking = false;
    platform::Vec2 previousPlayerVelocity;  // the ball's velocity at the end of the previous frame
    float playerFollowYOffset = 2;          // world units from the ball down to the camera centre
    // Share of the view's height along its bottom edge that the finish line stays above (a banner strip).
    float bottomStripShare = 0;

    [[nodiscard]] const char* TypeName() const override { return "CameraController"; }
    void OnCreate() override;
    // Death check, velocity effect, follow, rest position, shake, in that order.
    void OnUpdate() override;

    // The rest position, world units; writing it has no side effect (the next frame puts the camera there).
    [[nodiscard]] platform::Vec3 OriginalPosition() const { return originalPosition; }
    void SetOriginalPosition(platform::Vec3 position) { originalPosition = position; }

    // Starts a main shake of duration seconds and amplitude power (world units); drops a finishing shake.
    void ShakeCamera(float duration, float power);
    // Ends the main shake, optionally starting a finishing shake, and removes the roll at once.
    void StopShakingCamera(bool finalShake = false, float finalShakeDuration = 0, float finalShakePower = 0);
    // Kept for the scene's use; they do nothing.
    void StartRedEffect() {}
    void EndRedEffect() {}

private:
    void ApplyVelocityEffect(platform::Vec2 velocity);
    void Follow(const platform::Camera& camera);
    [[nodiscard]] bool TargetAboveFinishLine(float target, const platform::Camera& camera) const;
    // One frame of a shake with the given fields; stops it once its time has run out.
    void Shake(float& power, float originalPower, float duration);
    void PlaceAtRest();
};
