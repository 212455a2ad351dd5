// The ball skins the game ships: name, colour and price. The ball art is drawn from this list and the skin
// table of the scenes is built from it, so a new skin is one line here.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace content {

struct SkinEntry {
    const char* name;
    platform::Color base;
    std::int32_t starCost;
};

// In shop order; "default" first and free, "red" the skin of the shop's tutorial.
const std::vector<SkinEntry>& SkinCatalogue();

}  // namespace content
