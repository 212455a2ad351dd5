// "Showcase": the drawing side of the engine on one screen — the ball skins, the level pieces, a particle
// burst, a trail behind a circling ball, a ball to drag about, and the interface controls (a button that
// counts its clicks, a slider, a number field) with labels that show what they hold. Tests and screenshots
// use it.
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildShowcaseScene(platform::Scene& scene);
// Registers "Showcase" (and the art it needs).
void RegisterShowcaseScene();

}  // namespace content
