/*
 * Keeps enabled canvases registered with their scene's UiSystem and maps canvas units to window
 * points. Every conversion reads the current viewport, so a kept result goes stale when the
 * picture area changes.
 */
#include "platform/ui/canvas.h"

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_system.h"

namespace platform {

void Canvas::OnEnable() {
    GetScene().System<UiSystem>().AddCanvas(*this);
}
void Canvas::OnDisable() {
    Unregister();
}
void Canvas::OnDestroy() {
    Unregister();
}

void Canvas::Unregister() {
    if (auto* ui = GetScene().FindSystem<UiSystem>()) ui->RemoveCanvas(*this);
}

void Canvas::OnUpdate() {
    GetScene().System<UiSystem>().HandleInput();
}

Vec2 Canvas::Size() {
    // The width is fixed and the height follows the aspect: 1080 / 0.5625 = 1920.
    return {kReferenceWidth, kReferenceWidth / Screen::Aspect()};
}

float Canvas::Scale() {
    return Screen::Viewport().width / kReferenceWidth;
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    const Vec2 local = GetObject().InverseTransformPoint(world);
    const ScreenRect v = Screen::Viewport();
    const Vec2 half = Size() * 0.5f;
    // Canvas y runs up and window y down, so y is taken from the top edge, half.y.
    return {v.x + (local.x + half.x) * Scale(), v.y + (half.y - local.y) * Scale()};
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    const ScreenRect v = Screen::Viewport();
    const Vec2 half = Size() * 0.5f;
    const Vec2 local{(screen.x - v.x) / Scale() - half.x, half.y - (screen.y - v.y) / Scale()};
    return GetObject().TransformPoint(local);
}

}  // namespace platform
