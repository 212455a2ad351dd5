// The frame the small screens share (the shop and the credits): a main camera and a canvas, and the header
// across the top with the title and the back button "BackButton" at the top left, clear of the title. A
// screen that scrolls builds its list between the two, so the header stays on top.
#pragma once

#include <string>

namespace platform {
class Button;
class Camera;
class Object;
class Scene;
}  // namespace platform

namespace content {

struct ScreenCanvas {
    platform::Camera* camera;
    platform::Object* canvas;
};

// The header's lower edge, canvas units from the middle.
inline constexpr float kHeaderBottom = 620;

ScreenCanvas BuildScreenCanvas(platform::Scene& scene);
// The header "Header" (a band in the sky's colour when opaque, so a list scrolled under it is hidden), with
// the title and the back button; returns the button.
platform::Button& BuildScreenHeader(platform::Scene& scene, platform::Object& canvas,
                                    const std::string& title, bool opaque);

}  // namespace content
