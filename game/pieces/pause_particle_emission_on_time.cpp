/*
 * Counts down every frame and, from zero on, looks up the particle system anew each time to stop
 * it.
 */
#include "game/pieces/pause_particle_emission_on_time.h"

#include "platform/core/object.h"
#include "platform/render/particle_system.h"

void PauseParticleEmissionOnTime::OnUpdate() {
    timer -= DeltaTime();
    if (timer > 0) return;
    if (auto* effect = GetObject().GetComponent<platform::ParticleSystem>()) effect->Stop(true);
}
