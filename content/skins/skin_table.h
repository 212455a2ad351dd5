// The skin table of a scene: one Skin component per catalogue entry under an inactive holder object, and the
// SkinSelector that lists them in shop order.
#pragma once

namespace platform {
class Scene;
}
class SkinSelector;

namespace content {

// Builds the holder "Skins" (kept inactive: it only carries data) and returns its selector.
SkinSelector& BuildSkinTable(platform::Scene& scene);

}  // namespace content
