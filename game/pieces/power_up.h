// PowerUp: a power-up pickup placed by the level generator, tagged "Power Up". The ball applies it when its
// trigger touches the pickup; applying it always removes the pickup.
#pragma once

#include <cstdint>

#include "platform/core/component.h"

class PowerUp : public platform::ComponentOf<PowerUp> {
public:
    enum class Type : std::int32_t { Fire = 0 };

    Type type = Type::Fire;
    float duration = 10;  // seconds; the fire phase actually lasts as long as the ball's fire state

    [[nodiscard]] const char* TypeName() const override { return "PowerUp"; }

    // Gives the power-up to the ball object (its Player), then destroys the pickup.
    void ApplyPowerUp(platform::Object& player);
};
