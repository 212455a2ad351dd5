/*
 * Creates the camera and canvas of a small screen, and separately the header that goes on that
 * canvas. The two are separate calls because children made later draw on top: a caller adds its
 * scrolling list after the canvas and before the header. The back button comes back with its look
 * and click sound but no action, which is left to the caller.
 */
#include "content/ui/screen_frame.h"

#include "content/ui/ui_kit.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace content {

namespace {
constexpr platform::Color kSky = platform::Color::Bytes(120, 190, 240);
}

ScreenCanvas BuildScreenCanvas(platform::Scene& scene) {
    platform::Object& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.orthographicSize = 5;
    camera.backgroundColor = kSky;

    platform::Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    return {&camera, &canvas};
}

platform::Button& BuildScreenHeader(platform::Scene& scene, platform::Object& canvas,
                                    const std::string& title, bool opaque) {
    // The band runs from kHeaderBottom to 960 units above the middle: 340 high and centred at 790.
    const float height = 960 - kHeaderBottom;
    platform::Object& header =
        ui::Rect(scene, "Header", canvas, {0, kHeaderBottom + height / 2}, {1080, height});
    if (opaque) header.AddComponent<platform::Image>(platform::Sprite(), kSky);
    auto& heading = ui::Text(scene, "Title", header, {0, 30}, {620, 140}, title, 96, true);
    ui::StyleTitle(heading, 8);

    // Spans -500 to -360 across, 50 units clear of the title's box, which begins at -310.
    platform::Object& back = ui::Rect(scene, "BackButton", header, {-430, 30}, {140, 140});
    back.AddComponent<platform::Image>(platform::Sprite("ui_circle"), platform::Color{1, 1, 1, 0.85f});
    auto& button = ui::AddButton(back);
    ui::Picture(scene, "Image", back, {0, 0}, {90, 90}, "ui_back");
    return button;
}

}  // namespace content
