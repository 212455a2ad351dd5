// The ball skins the game ships: name, colour and price. The ball art is drawn from this list and the skin
// table of the scenes is built from it, so a new skin is one line here.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/gradient.h"

namespace content {

struct SkinEntry {
    const char* name;
    platform::Color base;
    std::int32_t starCost;
};

// In shop order; "default" first and free, "red" the skin of the shop's tutorial.
const std::vector<SkinEntry>& SkinCatalogue();

// The ball's trail in a skin: its colour, fading out along the ribbon.
platform::Gradient TrailGradient(const SkinEntry& skin);
// The start colours of the bounce splash in a skin.
platform::Gradient SplashGradient(const SkinEntry& skin);

}  // namespace content
