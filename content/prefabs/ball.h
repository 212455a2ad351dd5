// The ball and the camera that follows it.
#pragma once

namespace platform {
class Object;
class Scene;
}  // namespace platform
class Main;
class SkinSelector;

namespace content {

// The main camera's orthographic half-height, world units: the view the levels are laid out in.
inline constexpr float kCameraSize = 5;

struct BallParts {
    platform::Object* splash;
    platform::Object* explosion;
    platform::Object* reviveBurst;
};

// The ball "Player" waiting above the start pad, with its drawn child "PlayerSprite", its sounds and effects.
platform::Object& MakeBall(platform::Scene& scene, Main& main, SkinSelector& skins, const BallParts& parts);
// The main camera with its follow-and-shake controller.
platform::Object& MakeCamera(platform::Scene& scene, Main& main, platform::Object& ball);

}  // namespace content
