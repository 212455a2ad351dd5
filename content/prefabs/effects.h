// Effect templates of the gameplay scene: the bounce splash, the debris of a smashed brick, the confetti of a
// completed level, the burst of a death and the burst of a taken star. Each removes itself when it is done.
#pragma once

namespace platform {
class Object;
class Scene;
}  // namespace platform

namespace content {

platform::Object& MakeSplashTemplate(platform::Scene& scene);
platform::Object& MakeExplosionTemplate(platform::Scene& scene);
platform::Object& MakeConfettiTemplate(platform::Scene& scene);
// The ball's death hook finds this one by name.
inline constexpr const char* kDeathBurst = "DeathBurst";
platform::Object& MakeDeathBurstTemplate(platform::Scene& scene);
platform::Object& MakeStarBurstTemplate(platform::Scene& scene);

}  // namespace content
