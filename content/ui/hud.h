// The gameplay HUD: score, best score, the progress bar between the two level numbers, the star counter, the
// completion headline, the end-of-run buttons, the score and praise popup templates, and the menu overlay.
#pragma once

namespace platform {
class Object;
class Scene;
}  // namespace platform
class Main;

namespace content {

// Builds the canvas "Canvas" with everything on it and sets the game controller's interface references; the
// end screen's dim goes on the camera.
void BuildHud(platform::Scene& scene, platform::Object& camera, Main& main);

}  // namespace content
