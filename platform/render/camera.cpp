/*
 * Registers the camera with its scene's RenderWorld while enabled, and converts between window
 * points and world points. Both conversions share one scale, world units per window point, and the
 * object's pose, so each undoes the other at depth 0. Nothing is cached: a changed size, pose or
 * viewport counts from the next call.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/render_world.h"

namespace platform {
namespace {

// Size 5 in a viewport 800 points high gives 2 * 5 / 800 = 0.0125 units a point. The height must
// not be 0.
float UnitsPerPixelIn(float orthographicSize, const ScreenRect& viewport) {
    return 2 * orthographicSize / viewport.height;
}

}  // namespace

void Camera::OnEnable() {
    GetScene().System<RenderWorld>().AddCamera(*this);
}
void Camera::OnDisable() {
    Unregister();
}
void Camera::OnDestroy() {
    Unregister();
}

// Does nothing when the scene has no RenderWorld to leave.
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
    return UnitsPerPixelIn(orthographicSize, Screen::Viewport());
}

// The viewport and the camera's pose are read once each: the ball asks twice a fixed step.
Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    const ScreenRect v = Screen::Viewport();
    const Object::WorldPose pose = GetObject().Pose();
    // Window y grows downward, so it is flipped here: at height 800 the top edge gives 400, which
    // scales to 5 units up at size 5.
    const Vec2 fromCentre{(screen.x - v.x) - v.width * 0.5f, v.height * 0.5f - (screen.y - v.y)};
    const Vec2 local = Rotate(fromCentre * UnitsPerPixelIn(orthographicSize, v), pose.rotation);
    return {pose.position.XY() + local, 0};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const ScreenRect v = Screen::Viewport();
    const Object::WorldPose pose = GetObject().Pose();
    // ScreenToWorld's steps undone in reverse order: position, roll, then scale.
    const Vec2 local =
        Rotate(world.XY() - pose.position.XY(), -pose.rotation) * (1 / UnitsPerPixelIn(orthographicSize, v));
    return {v.x + v.width * 0.5f + local.x, v.y + v.height * 0.5f - local.y};
}

Bounds Camera::ViewBounds() const {
    const Vec2 c = GetObject().Position().XY();
    const Vec2 half{HalfWidth(), orthographicSize};
    return {c - half, c + half};
}

}  // namespace platform
