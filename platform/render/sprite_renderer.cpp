/*
 * Puts an object's sprite on the screen: the component joins the scene's RenderWorld while
 * enabled, and Draw turns the object's world pose into pixels for the render target. Bounds works
 * from the same pose and sprite size, but stays in world units.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/render_target.h"
#include "platform/render/world_view.h"

namespace platform {

void SpriteRenderer::OnEnable() {
    GetScene().System<RenderWorld>().Add(*this);
}
void SpriteRenderer::OnDisable() {
    Unregister();
}
void SpriteRenderer::OnDestroy() {
    Unregister();
}

// Disabling and destroying both come here; the second call does nothing, as Remove skips a
// drawable that has no slot.
void SpriteRenderer::Unregister() {
    if (auto* world = GetScene().FindSystem<RenderWorld>()) world->Remove(*this);
}

void SpriteRenderer::DumpFields(nlohmann::json& out) const {
    // The first sprite renderer of an object speaks for it.
    if (out.contains("color")) return;
    out["sprite"] = sprite.Name();
    out["color"] = {color.r, color.g, color.b, color.a};
}

platform::Bounds SpriteRenderer::Bounds() const {
    const Object::WorldPose pose = GetObject().Pose();
    const Vec2 centre = pose.position.XY();
    const Vec2 size = sprite.Size();
    const Vec2 half{size.x * std::fabs(pose.scale.x) * 0.5f, size.y * std::fabs(pose.scale.y) * 0.5f};
    const float rotation = pose.rotation;
    if (rotation == 0) return {centre - half, centre + half};
    // The box around the rotated quad: the extents of its two half-axes added up per world axis.
    const Vec2 ax = Rotate({half.x, 0}, rotation), ay = Rotate({0, half.y}, rotation);
    // With half sizes 2 and 1, a quarter turn gives axes of 2 along y and 1 along x, so the extent
    // is 1 by 2.
    const Vec2 extent{std::fabs(ax.x) + std::fabs(ay.x), std::fabs(ax.y) + std::fabs(ay.y)};
    return {centre - extent, centre + extent};
}

void SpriteRenderer::Draw(const WorldView& view, RenderTarget& target) const {
    if (!sprite) return;
    const Object::WorldPose pose = GetObject().Pose();
    const Vec3 scale = pose.scale;
    const Vec2 size = sprite.Size();
    SpriteDraw d;
    d.center = view.ToPixels(pose.position.XY());
    // A sprite 2 units wide at scale -1.5 and 50 pixels per unit is 150 pixels wide; the sign only
    // decides the flip below.
    d.size = {size.x * std::fabs(scale.x) * view.unitPixels, size.y * std::fabs(scale.y) * view.unitPixels};
    d.angle = view.ScreenAngle(pose.rotation);
    // A negative scale mirrors the picture, so together with flipX set the two cancel out.
    d.flipX = flipX != (scale.x < 0);
    d.flipY = flipY != (scale.y < 0);
    d.tint = color;
    target.DrawSprite(*sprite.Asset(), d);
}

}  // namespace platform
