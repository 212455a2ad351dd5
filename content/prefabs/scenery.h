// The sky behind the play: the gameplay camera's BackgroundScenery with its gradient and cloud templates. The
// cloud template and pictures also serve a still screen's drifting clouds (CloudMove).
#pragma once

#include <vector>

#include "platform/render/sprite.h"

class Main;

namespace platform {
class Object;
class Scene;
}  // namespace platform

namespace content {

// Puts the sky and its parallax clouds on the gameplay camera (which carries the CameraController).
void MakeSky(platform::Scene& scene, platform::Object& camera, Main& main);
// The template "Cloud": a sprite renderer behind the pieces and a weightless rigidbody.
platform::Object& MakeCloudTemplate(platform::Scene& scene);
// The cloud pictures a cloud picks from.
std::vector<platform::Sprite> CloudPictures();

}  // namespace content
