// The end of a run: the completion headline and the end buttons on a card that slides in from below, and the
// dim over the level behind it (a world sprite on the camera, between the pieces and the ball, so the ball
// and the confetti stay bright). Laid out so that nothing collides at any level number: the headline shrinks
// to stay on one line, and the card keeps clear of the HUD above and of the finish line, where a completed
// level leaves the ball, below.
#pragma once

namespace platform {
class Object;
class Scene;
}  // namespace platform
class Main;

namespace content {

// Builds "EndScreen" under the canvas and "EndDim" under the camera and sets the game controller's headline
// and end buttons.
void BuildEndScreen(platform::Scene& scene, platform::Object& canvas, platform::Object& camera, Main& main);

}  // namespace content
