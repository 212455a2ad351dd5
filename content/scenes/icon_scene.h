// "Icon": the game's icon for a phone's home screen, drawn with the game's own art: the ball over a brick on
// the day sky, in the middle square of the view. The web build takes its app icons from a headless
// screenshot of it (scripts/build-web).
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildIconScene(platform::Scene& scene);
// Registers "Icon" (and the art it needs).
void RegisterIconScene();

}  // namespace content
