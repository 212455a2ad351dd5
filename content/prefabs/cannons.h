// The side-cannon templates the level generator copies, one per fire type (straight, 45 degrees, both), with
// the cannon ball they fire and the shot's sound. The cannon balls are hazards (tag "Death").
#pragma once

namespace platform {
class Scene;
}  // namespace platform
class LevelGeneration;

namespace content {

// Makes the three cannon templates, the "CannonBall" template and the shot's sound source, and hands the
// cannons to the generator.
void MakeCannonTemplates(platform::Scene& scene, LevelGeneration& generation);

}  // namespace content
