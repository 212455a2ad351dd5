/*
 * Moves a brick across the camera's view by velocity alone. OnCreate gives the first push, and
 * OnFixedUpdate sets a new velocity only when an edge of the brick has reached a side of the view.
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
    // The velocity is set outright, not negated, so a brick still past the side at the next step
    // doesn't flip back. With the view centred at 0 and a half width of 5, a brick 2 wide meets
    // this test from x = 4.
    if (x + halfWidth >= cx + h)
        rg_body->SetVelocity({-scrollSpeed, 0});
    else if (x - halfWidth <= cx - h)
        rg_body->SetVelocity({scrollSpeed, 0});
}
