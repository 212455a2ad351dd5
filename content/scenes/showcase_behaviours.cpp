/*
 * Moves objects by setting their world x and y on each update and keeping their z, one from an
 * accumulated angle and the other from a touch followed by its id.
 */
#include "content/scenes/showcase_behaviours.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace content {

void OrbitMover::OnUpdate() {
    angle_ += degreesPerSecond * DeltaTime();
    const platform::Vec2 offset = platform::Rotate({radius, 0}, angle_);
    GetObject().SetPosition({centre + offset, GetObject().Position().z});
}

void DragToMove::OnUpdate() {
    const platform::Camera* camera = platform::Camera::Main(GetScene());
    const auto* sprite = GetObject().GetComponent<platform::SpriteRenderer>();
    if (!camera || !sprite) return;
    for (const platform::Touch& t : platform::Input::Instance().Touches()) {
        const platform::Vec2 world = camera->ScreenToWorld(t.position).XY();
        // A touch_ of -1 means nothing is held, so a second finger cannot take over a drag. The
        // offset keeps the grabbed point under the finger: an object at x = 2 pressed at 1.5 stays
        // 0.5 to the right of it.
        if (touch_ < 0 && t.phase == platform::TouchPhase::Began && sprite->Bounds().Contains(world)) {
            touch_ = t.id;
            grabOffset_ = GetObject().Position().XY() - world;
        }
        if (t.id != touch_) continue;
        GetObject().SetPosition({world + grabOffset_, GetObject().Position().z});
        // Released after the move above, so the touch's last position still counts.
        if (t.phase == platform::TouchPhase::Ended) touch_ = -1;
    }
}

}  // namespace content
