// Breakable: a brick that shatters. A permanently breakable brick crumbles (with its crumple sound) at any
// touch of the ball, silently under the fire power-up; any other breakable brick breaks only under the fire
// power-up; an invincible ball smashes either kind on collision, with the explosion sound. Shattering leaves
// a burst of particles thrown along the ball's vertical velocity and destroys the brick. The ball reads
// permanentlyBreakable when its trigger touches the brick.
//
// Touches reach the brick through both of its colliders: the solid one (collisions, and trigger contacts of
// the ball under the fire power-up, whose own collider is then a trigger) and a slightly larger trigger that
// an ordinary ball meets first.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Player;

class Breakable : public platform::ComponentOf<Breakable> {
public:
    platform::Ref<platform::Object> explosion;            // template of the debris SpawnExplosion throws
    platform::Ref<platform::Object> breakParticleSystem;  // template of the shatter particles
    // Played when an ordinary touch crumbles the brick, and when an invincible ball smashes it. Sounds
    // outlive the brick: each is played from a free-standing copy, made when it is first needed rather than
    // when the brick is created, since a level holds thousands of bricks and few of them ever break. Set on
    // the template to sources kept out of play.
    platform::Ref<platform::AudioSource> crumple;
    platform::Ref<platform::AudioSource> explosionSound;
    bool permanentlyBreakable = false;  // breaks at any touch of the ball, not only under the fire power-up

    [[nodiscard]] const char* TypeName() const override { return "Breakable"; }
    void OnTriggerBegin(platform::Collider& other) override { TriggerRule(other); }
    void OnTriggerStay(platform::Collider& other) override { TriggerRule(other); }
    void OnCollisionBegin(const platform::Collision& collision) override;

    // A copy of explosion at the brick, its box collider disabled. For the brick's animations; the code never
    // calls it.
    void SpawnExplosion();
    // The particles at the brick, moving vertically at 1.5 × ballVy (the ball's vertical velocity, units per
    // second) and sideways by up to twice it either way; then the brick is destroyed. The rules pass the
    // velocity the ball came in with: by the time the brick hears of a touch, the step's solver has stopped a
    // landing ball and its bounce may have sent it back up.
    void Shatter(float ballVy);

private:
    void TriggerRule(platform::Collider& other);
    // Plays a free-standing copy of the sound, which outlives the brick.
    static void PlayFreeStanding(const platform::Ref<platform::AudioSource>& sound);
};
