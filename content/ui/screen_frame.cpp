#include "content/ui/screen_frame.h"

#include "content/ui/ui_kit.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace content {

ScreenFrame BuildScreenFrame(platform::Scene& scene, const std::string& title) {
    platform::Object& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.orthographicSize = 5;
    camera.backgroundColor = platform::Color::Bytes(120, 190, 240);

    platform::Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    auto& heading = ui::Text(scene, "Title", canvas, {0, 820}, {700, 140}, title, 96, true);
    heading.color = ui::kAccent;

    platform::Object& back = ui::Rect(scene, "BackButton", canvas, {-430, 820}, {140, 140});
    back.AddComponent<platform::Image>(platform::Sprite("ui_circle"), platform::Color{1, 1, 1, 0.85f});
    auto& button = back.AddComponent<platform::Button>();
    ui::Picture(scene, "Image", back, {0, 0}, {90, 90}, "ui_back");
    return {&camera, &canvas, &button};
}

}  // namespace content
