// The pause screen of a scene: a dim over the frozen picture that takes every press, and a card with
// "PAUSED", "Resume", the sound switch and "Menu". Built last on its canvas, so it draws over everything.
#pragma once

namespace platform {
class Object;
class Scene;
}  // namespace platform
class Menu;

namespace content {

// Builds "PauseScreen" under the canvas; menu owns the sound setting (nullptr in a scene without one leaves
// the sound switch out).
void BuildPauseScreen(platform::Scene& scene, platform::Object& canvas, Menu* menu);

}  // namespace content
