// "Main": the gameplay scene. One load is one attempt at one level: the game controller and the level
// generator, the ball on its start pad, the following camera, the HUD with the menu overlay, the skin table,
// and the templates of every piece and effect the run copies.
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildMainScene(platform::Scene& scene);
void RegisterMainScene();

}  // namespace content
