// Skin: one look of the ball, configured in the scene. The skin table is an ordered list of these (the shop's
// slots follow its order); it must hold a skin named "default", the fallback, and one named "red".
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/render/gradient.h"
#include "platform/render/sprite.h"

class Skin : public platform::ComponentOf<Skin> {
public:
    platform::Sprite normal;            // falling and bouncing; also the picture of the shop's slot
    platform::Sprite dead;              // after death
    platform::Sprite win;               // winning, invincible or on fire
    std::int32_t starCost = 0;          // price in the shop, stars
    std::string skinName;               // identifier, saved under "skin"; compared case-sensitively
    platform::Gradient trailColor;      // colour of the ball's trail
    platform::Gradient particleSplash;  // start colour of the bounce splash particles

    [[nodiscard]] const char* TypeName() const override { return "Skin"; }
};
