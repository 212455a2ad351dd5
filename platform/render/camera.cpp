/*
 * Maps points between the window and the world for an orthographic view, and enters the camera in
 * the scene's RenderWorld while it is enabled. Both mappings use the same viewport and
 * UnitsPerPixel and apply inverse steps in reverse order, so a change to one must be mirrored in
 * the other.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/render_world.h"

namespace platform {

void Camera::OnEnable() {
    GetScene().System<RenderWorld>().AddCamera(*this);
}
void Camera::OnDisable() {
    Unregister();
}
void Camera::OnDestroy() {
    Unregister();
}

void Camera::Unregister() {
    if (auto* world = GetScene().FindSystem<RenderWorld>()) world->RemoveCamera(*this);
}

Camera* Camera::Main(const Scene& scene) {
    const auto* world = scene.FindSystem<RenderWorld>();
    return world ? world->MainCamera() : nullptr;
}

float Camera::Aspect() const {
    return Screen::Aspect();
}
int Camera::PixelWidth() const {
    return static_cast<int>(std::lround(Screen::Viewport().width));
}
int Camera::PixelHeight() const {
    return static_cast<int>(std::lround(Screen::Viewport().height));
}
float Camera::UnitsPerPixel() const {
    // With orthographicSize 5 and a viewport 1000 points high, this is 10 / 1000 = 0.01.
    return 2 * orthographicSize / Screen::Viewport().height;
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    const ScreenRect v = Screen::Viewport();
    // Measured from the viewport's centre with y turned upwards: in a 600-point-high viewport the
    // top edge gives y = 300.
    const Vec2 fromCentre{(screen.x - v.x) - v.width * 0.5f, v.height * 0.5f - (screen.y - v.y)};
    const Vec2 local = Rotate(fromCentre * UnitsPerPixel(), GetObject().Rotation());
    return {GetObject().Position().XY() + local, 0};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const ScreenRect v = Screen::Viewport();
    // The position is subtracted before the roll is undone, because the camera turns about its own
    // position.
    const Vec2 local =
        Rotate(world.XY() - GetObject().Position().XY(), -GetObject().Rotation()) * (1 / UnitsPerPixel());
    return {v.x + v.width * 0.5f + local.x, v.y + v.height * 0.5f - local.y};
}

Bounds Camera::ViewBounds() const {
    const Vec2 c = GetObject().Position().XY();
    const Vec2 half{HalfWidth(), orthographicSize};
    return {c - half, c + half};
}

}  // namespace platform
