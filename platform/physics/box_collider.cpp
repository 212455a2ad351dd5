/*
 * Holds a box's size and offset, reports each accepted change through ShapeChanged, and computes
 * the corners afresh whenever the outline is asked for.
 */
#include "platform/physics/box_collider.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/object.h"

namespace platform {

void BoxCollider::SetSize(Vec2 size) {
    // Negated so that a NaN side, for which each comparison is false, is refused too.
    if (!(size.x > 0 && size.y > 0)) {
        LogWarning("PHYSICS: the box collider of \"" + GetObject().Path() +
                   "\" needs a positive size, not (" + std::to_string(size.x) + ", " +
                   std::to_string(size.y) + "); it keeps its size");
        return;
    }
    size_ = size;
    ShapeChanged();
}

void BoxCollider::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

Collider::Outline BoxCollider::LocalOutline() const {
    const Vec2 h = size_ * 0.5f;
    Outline outline;
    // Size (2, 1) at offset (1, 0) gives (0, -0.5), (2, -0.5), (2, 0.5), (0, 0.5).
    outline.points = {Vec2{offset_.x - h.x, offset_.y - h.y}, Vec2{offset_.x + h.x, offset_.y - h.y},
                      Vec2{offset_.x + h.x, offset_.y + h.y}, Vec2{offset_.x - h.x, offset_.y + h.y}};
    outline.count = 4;
    return outline;
}

}  // namespace platform
