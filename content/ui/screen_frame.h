// The frame the small screens share (the shop and the credits): a main camera, a canvas, a title across the
// top and the back button "BackButton" at the top left, clear of the title.
#pragma once

#include <string>

namespace platform {
class Button;
class Camera;
class Object;
class Scene;
}  // namespace platform

namespace content {

struct ScreenFrame {
    platform::Camera* camera;
    platform::Object* canvas;
    platform::Button* backButton;
};

ScreenFrame BuildScreenFrame(platform::Scene& scene, const std::string& title);

}  // namespace content
