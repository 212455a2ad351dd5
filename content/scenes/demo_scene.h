// "Demo": a small scene that exercises the engine core end to end — a hierarchy, a template copied by a timed
// task, and an object that destroys itself after a delay.
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildDemoScene(platform::Scene& scene);
void RegisterDemoScene();

}  // namespace content
