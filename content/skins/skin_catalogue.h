// The ball skins the game ships: name, colour and price. The ball art is drawn from this list and the skin
// table of the scenes is built from it, so a new skin is one line here.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/gradient.h"

namespace content {

struct SkinEntry {
    // What is drawn over the ball's colour, so that no two skins look alike even to a colour-blind eye.
    enum class Pattern { Plain = 0, Band = 1, Dots = 2, Ring = 3, Star = 4, Hearts = 5, Eight = 6 };

    const char* name;
    platform::Color base;
    std::int32_t starCost;
    Pattern pattern;
};

// In shop order; "default" first and free, "red" the skin of the shop's tutorial. The tutorial comes up at 10
// stars and holds the ball until "red" is bought, so "red" must cost no more than that; each next skin is a
// few more levels away (an odd level pays 10 stars, a breather level its pickups).
const std::vector<SkinEntry>& SkinCatalogue();

// The ball's trail in a skin: its colour, fading out along the ribbon.
platform::Gradient TrailGradient(const SkinEntry& skin);
// The start colours of the bounce splash in a skin.
platform::Gradient SplashGradient(const SkinEntry& skin);

}  // namespace content
