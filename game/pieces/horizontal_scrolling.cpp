/*
 * Slides a brick between the view's sides by changing its velocity at the turns and leaving the
 * movement to physics. OnFixedUpdate and CatchUp share the rule in Turn, so live and replayed
 * steps decide alike. CatchUp works out the whole missed path in local variables and writes
 * position and velocity once at the end.
 */
#include "game/pieces/horizontal_scrolling.h"

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

void HorizontalScrolling::OnCreate() {
    spr = GetObject().GetComponent<platform::SpriteRenderer>();
    rg_body = GetObject().GetComponent<platform::Rigidbody>();
    if (!spr || !rg_body) {
        platform::LogWarning("PIECES: moving brick '" + GetObject().Path() +
                             "' needs a sprite and a body; it stays put");
        return;
    }
    rg_body->SetVelocity({scrollSpeed, 0});
}

void HorizontalScrolling::OnFixedUpdate() {
    const platform::Camera* camera = platform::Camera::Main(GetScene());
    if (!spr || !rg_body || !camera) return;
    const float x = GetObject().Position().x;
    const float halfWidth = 0.5f * spr->Bounds().Size().x;
    const float cx = camera->GetObject().Position().x;
    const float h = camera->HalfWidth();
    if (const auto v = Turn(x, halfWidth, {cx - h, cx + h})) rg_body->SetVelocity({*v, 0});
}

std::optional<float> HorizontalScrolling::Turn(float x, float halfWidth, ViewSides sides) const {
    if (x + halfWidth >= sides.right) return -scrollSpeed;
    if (x - halfWidth <= sides.left) return scrollSpeed;
    return std::nullopt;
}

void HorizontalScrolling::CatchUp(std::span<const ViewSides> steps, float dt) {
    if (!spr || !rg_body || steps.empty()) return;
    const platform::Vec3 p = GetObject().Position();
    const float halfWidth = 0.5f * spr->Bounds().Size().x;
    float x = p.x;
    // Between turns the direction is held nowhere but in the body's velocity, so the replay starts
    // from it and has to write it back.
    float v = rg_body->Velocity().x;
    // The same arithmetic as the physics step's for a kinematic body: position += dt × velocity.
    for (const ViewSides& sides : steps) {
        // The turn is decided before the move, so an edge can pass the side by one step. With half
        // width 0.5, right side 3, speed 2 and steps of 0.02, a brick at 2.49 moves on to 2.51,
        // then turns and goes back to 2.49.
        if (const auto turned = Turn(x, halfWidth, sides)) v = *turned;
        x += dt * v;
    }
    GetObject().SetPosition({x, p.y, p.z});
    rg_body->SetVelocity({v, 0});
}
