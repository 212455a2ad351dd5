// Effect templates of the gameplay scene: the bounce splash, the debris of a smashed brick, the shards of a
// shattered brick, a bomb's blast, the confetti of a completed level, the burst of a death, the burst of a
// taken star and the burst of a revival. Each removes itself when it is done.
#pragma once

#include "platform/core/math.h"

namespace platform {
class Object;
class Scene;
}  // namespace platform

namespace content {

platform::Object& MakeSplashTemplate(platform::Scene& scene);
platform::Object& MakeExplosionTemplate(platform::Scene& scene);
// Shards in a brick's colour; Breakable sets the velocity they take from the ball.
platform::Object& MakeShatterTemplate(platform::Scene& scene, const char* name, platform::Color color);
// Fireball, flash, shards and smoke around a child "Blast", tagged "Death", whose trigger kills the ball for
// a moment (BombExplosionGraph switches it off).
platform::Object& MakeBombExplosionTemplate(platform::Scene& scene);
platform::Object& MakeConfettiTemplate(platform::Scene& scene);
// The ball's death hook finds this one by name.
inline constexpr const char* kDeathBurst = "DeathBurst";
platform::Object& MakeDeathBurstTemplate(platform::Scene& scene);
platform::Object& MakeStarBurstTemplate(platform::Scene& scene);
// The ring, sparks and chime of a ball back in play after a second chance.
platform::Object& MakeReviveBurstTemplate(platform::Scene& scene);

}  // namespace content
