// Player: the ball. It follows the finger sideways, stays inside the screen, caps its fall speed, turns
// invincible on a fast fall, scores the steps it falls past (level × run × new steps, with praise popups) and
// bounces when it lands on a brick top. Its contacts decide death, the finish line and the fire power-up.
//
// Keys and a game pad steer too (Input::SteerAxis), as a finger dragging at keySteerSpeed would, in the same
// fixed steps as the touches.
//
// The ball keeps no mode of its own: it sets triggers and bools on its animation state machine and asks which
// state that machine is in (IsIn, names in ball_states.h). The screen clamp runs every frame; everything else
// runs every fixed step. Its sibling components (body, collider, sprite, animator, skin display) and those of
// the child "PlayerSprite" are found when it is created; the camera controller when it starts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class Main;
class CameraController;
class RevivalGrace;
class SkinController;

namespace platform {
class Animator;
class Camera;
class BoxCollider;
class Rigidbody;
class SpriteRenderer;
}  // namespace platform

class Player : public platform::ComponentOf<Player> {
public:
    platform::Ref<Main> main;                       // the game controller; set in the scene
    platform::Ref<platform::Object> explosion;      // debris template for a smashed brick; set in the scene
    platform::Ref<platform::Object> brickSplashPs;  // splash effect template; replaced by its copy at start
    platform::Ref<platform::AudioSource> pop;    // landing sound; replaced by a copy under the ball at start
    platform::Ref<platform::AudioSource> death;  // death sound; replaced by a copy under the ball at start
    float maxPlayerSpeed = -50;    // units per second: the lowest vertical velocity, i.e. the fastest fall
    float maxXSwipeSpeed = 5;      // units per second; kept for the scene, no rule reads it
    float keySteerSpeed = 1;       // view widths per second of the keys' and pad's steering at full tilt
    float bounceBackSpeed = 1.5f;  // units per second upward after a bounce
    float idleHopVolume = 0.15f;   // 0..1, the landing sound while the menu shows: the ball hops on its pad
    platform::SpriteRenderer* CMP_Spr = nullptr;  // the ball's own sprite; the clamp and progress bar use it
    platform::Animator* CMP_Anim = nullptr;       // the ball states
    platform::Rigidbody* CMP_Rb = nullptr;
    platform::BoxCollider* CMP_Box = nullptr;
    SkinController* CMP_Skin = nullptr;
    RevivalGrace* CMP_Grace = nullptr;              // the grace after a revival; a ball without one has none
    platform::Animator* CMP_SPRITE_Anim = nullptr;  // graph of the child "PlayerSprite"
    platform::SpriteRenderer* CMP_SPRITE_Spr = nullptr;  // sprite of the child "PlayerSprite"
    platform::Ref<platform::Object> lastBrickContact;    // the brick last landed on; the revival point
    std::int32_t lastStopStep = 0;       // step index where the ball was last seen not falling
    std::int32_t lastScoredStep = 0;     // deepest step index scored so far
    float lastYV = 0;                    // reference vertical velocity of the falling test; stays 0
    platform::Ref<CameraController> cc;  // the controller on the main camera; found at start
    std::string killedBy;                // name of the hazard that killed the ball last; "" before

    [[nodiscard]] const char* TypeName() const override { return "Player"; }
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnTriggerBegin(platform::Collider& other) override { HandleTrigger(other); }
    void OnTriggerStay(platform::Collider& other) override { HandleTrigger(other); }
    void OnCollisionBegin(const platform::Collision& collision) override { HandleCollision(collision); }
    void OnCollisionStay(const platform::Collision& collision) override { HandleCollision(collision); }
    // The ball's animation may end the fire phase by the action "PowerUpFireEnd".
    void OnAction(std::string_view name) override;

    // True when the ball's state machine plays that state and is not in a transition.
    [[nodiscard]] bool IsIn(std::string_view animationState) const;
    // Splash, "SpriteBounce" and "Bounce" triggers, a quarter turn, and velocity (0, bounceBackSpeed).
    // relativeY (units per second) only sets the strength of the haptic pulse.
    void Bounce(float relativeY);
    // Death, unless invincible or on fire, or dead already: sound, dead skin, a hop and a spin, then
    // Main::GameOver.
    void Die();
    // Second chance: back on the last brick landed on (or the top of the level if it is gone), camera with
    // it, and the grace that keeps it from dying at once in the hazard it died in.
    void Revive();
    // Winning skin and the "Invincible" trigger.
    void StartInvincible();
    // StartInvincible, then the "PowerUpFireBegin" trigger: the machine goes on into the fire state.
    void PowerUpFireBegin();
    void PowerUpFireEnd();
    // Debris from the explosion template, thrown with 0.8 times the ball's velocity.
    void SpawnExplosion();
    // The velocity the ball carried into the running physics step: what the things it touches in this step
    // were hit with, before the step's solver and the ball's own bounce changed it.
    [[nodiscard]] platform::Vec2 ArrivalVelocity() const { return arrivalVelocity_; }

private:
    void FindParts();
    void MakeOwnCopies();
    void RegisterDumpSection();
    void ClampToScreen();
    void Steer();
    void SteerByKeys(const platform::Camera& camera);
    void HideMenuOnSwipe();
    void PlayFixedStep();
    void CapFallSpeed();
    void TestFastFall();
    void CountSteps();
    void ShowScorePopups(std::int32_t points, std::int64_t run);
    // In "Death", or ordered there and not yet taken by the machine.
    [[nodiscard]] bool Dead() const;
    // In "Win", or sent there by the "Win" bool and not yet taken by the machine.
    [[nodiscard]] bool Won() const;
    void HandleTrigger(platform::Collider& other);
    void HandleCollision(const platform::Collision& collision);
    // Once, unless won already: a bounce, the "Win" bool and the winning skin.
    void ReachFinishLine(float relativeY);
    [[nodiscard]] bool TutorialShown() const;

    bool ready_ = false;  // every part the rules need was found at creation
    platform::Vec2 arrivalVelocity_;
};
