// The templates the level generator copies: the six brick kinds, the spike, the fire power-up, the three side
// cannons, the star pickup and the finish line, with the tags and colliders the game's rules look for.
#pragma once

namespace platform {
class Object;
class Scene;
}  // namespace platform
class LevelGeneration;

namespace content {

// Makes every piece template and hands them to the generator. starBurst is the pickup's burst effect.
void MakePieceTemplates(platform::Scene& scene, LevelGeneration& generation, platform::Object& starBurst);
// The finish line template (the game controller's levelComplete until a level places its own).
platform::Object& MakeFinishLineTemplate(platform::Scene& scene);
// The platform the ball waits on above the first step.
platform::Object& MakeStartPad(platform::Scene& scene);

}  // namespace content
