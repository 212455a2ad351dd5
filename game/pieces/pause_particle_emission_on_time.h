// PauseParticleEmissionOnTime: stops its object's particle effect (child effects included) from emitting once
// a countdown runs out; particles already alive finish their lives. The stop is repeated every later frame,
// so an effect that something plays again stops again.
#pragma once

#include "platform/core/component.h"

class PauseParticleEmissionOnTime : public platform::ComponentOf<PauseParticleEmissionOnTime> {
public:
    float timer = 3;  // seconds left before the emission stops; counts down each frame

    [[nodiscard]] const char* TypeName() const override { return "PauseParticleEmissionOnTime"; }
    void OnUpdate() override;
};
