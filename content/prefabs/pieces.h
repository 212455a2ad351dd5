// The templates the level generator copies: the six brick kinds, the spike, the fire power-up, the three side
// cannons, the star pickup and the finish line, with the tags and colliders the game's rules look for.
#pragma once

namespace platform {
class Object;
class Scene;
}  // namespace platform
class LevelGeneration;

namespace content {

// Makes every piece template and hands them to the generator. starBurst is the pickup's burst effect, debris
// what a brick's SpawnExplosion throws.
//
// Which bricks break: the standard, moving and hinged bricks carry Breakable (only the fire power-up breaks
// them, and an invincible ball smashes them), the breakable brick carries it permanently (any touch); the
// bomb explodes instead and the ghost keeps a single collider for its fading, so neither carries it.
void MakePieceTemplates(platform::Scene& scene, LevelGeneration& generation, platform::Object& starBurst,
                        platform::Object& debris);
// The finish line template (the game controller's levelComplete until a level places its own).
platform::Object& MakeFinishLineTemplate(platform::Scene& scene);
// The platform the ball waits on above the first step.
platform::Object& MakeStartPad(platform::Scene& scene);

}  // namespace content
