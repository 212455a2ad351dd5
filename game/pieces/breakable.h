// Breakable: a brick that shatters. The ball reads permanentlyBreakable when its trigger touches the brick;
// the brick's own reaction to the ball arrives with its behaviour.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Breakable : public platform::ComponentOf<Breakable> {
public:
    platform::Ref<platform::Object> explosion;            // template of the debris SpawnExplosion throws
    platform::Ref<platform::Object> breakParticleSystem;  // template of the shatter particles
    platform::Ref<platform::AudioSource> crumple;         // played when an ordinary touch crumbles the brick
    platform::Ref<platform::AudioSource> explosionSound;  // played when an invincible ball smashes the brick
    bool permanentlyBreakable = false;  // breaks at any touch of the ball, not only under the fire power-up

    [[nodiscard]] const char* TypeName() const override { return "Breakable"; }
};
