// The credits scene "Attribution": the game's own credits and every third-party library and font it ships or
// links, with its licence, read from the credits list; a back button to "Main".
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildAttributionScene(platform::Scene& scene);
void RegisterAttributionScene();

}  // namespace content
