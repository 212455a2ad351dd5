// The skin table of a scene: one Skin component per catalogue entry under an inactive holder object "Skins"
// (it only carries data), in shop order.
#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace platform {
class Scene;
}
class Skin;
class SkinSelector;

namespace content {

// Builds the holder and returns its skins.
std::vector<platform::Ref<Skin>> BuildSkins(platform::Scene& scene);
// The same, with an (inactive) SkinSelector on the holder listing them: the gameplay scene's table.
SkinSelector& BuildSkinTable(platform::Scene& scene);

}  // namespace content
