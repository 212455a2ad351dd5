// The skin shop "SkinSelection": the header with the back button and the star counter, the scrolling grid of
// skin slots, and the tutorial overlay whose arrow points at the slot of "red", over a sky with five drifting
// clouds.
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildSkinSelectionScene(platform::Scene& scene);
void RegisterSkinSelectionScene();

}  // namespace content
