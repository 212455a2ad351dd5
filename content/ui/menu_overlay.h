// The menu overlay of the gameplay scene: the title and the hint to drag, the loading animation shown until
// the level is built, the (hidden) shop tutorial prompt and the sound switch.
#pragma once

namespace platform {
class Object;
class Scene;
}  // namespace platform
class Menu;

namespace content {

Menu& BuildMenuOverlay(platform::Scene& scene, platform::Object& canvas);

}  // namespace content
