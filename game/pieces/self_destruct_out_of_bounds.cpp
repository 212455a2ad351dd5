/*
 * Destroys an object once its rectangle has left the main camera's view on the chosen axis and
 * side. Each frame OnUpdate builds one rectangle from the sprite and one from the camera, both
 * held as lowest corner and size, and passes them to IsOut. There any overlap keeps the object;
 * otherwise the axis and side decide. Without a main camera nothing is removed.
 */
#include "game/pieces/self_destruct_out_of_bounds.h"

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"

namespace {

using Rect = SelfDestructOutOfBounds::Rect;
using Side = SelfDestructOutOfBounds::Bounds;

// The comparisons are strict, so rectangles that merely share an edge don't overlap, while a
// rectangle of zero size strictly inside the other does.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x + a.w > b.x && b.x + b.w > a.x && a.y + a.h > b.y && b.y + b.h > a.y;
}

// Looks only at the two ends and counts a value on the border as inside. An interval that covers
// the whole span, such as -10 to 10 over -5 to 5, therefore gives false.
bool EdgeWithin(float low, float size, float spanLow, float spanSize) {
    const auto within = [&](float v) { return v >= spanLow && v <= spanLow + spanSize; };
    return within(low) || within(low + size);
}

// One axis: an object with an edge still inside the view's span on that axis stays.
bool OutOnAxis(float low, float size, float spanLow, float spanSize, Side side) {
    if (EdgeWithin(low, size, spanLow, spanSize)) return false;
    switch (side) {
        case Side::Either:
            return true;
        case Side::GreatherThan:
            // Neither end lies in the span here, so a low end above spanLow must be past the far
            // end: for a span from 0 to 10, it is beyond 10.
            return low > spanLow;
        case Side::LessThan:
            return low < spanLow;
    }
    return false;
}

Rect ViewRect(const platform::Camera& camera) {
    const platform::Object& o = camera.GetObject();
    const platform::Vec3 scale = o.LocalScale();
    const platform::Vec3 p = o.Position();
    // orthographicSize is half the view's height, hence the factor 2: a size of 5 with an aspect
    // of 0.5 and a scale of 1 gives a view 5 wide and 10 high.
    const float w = 2 * camera.orthographicSize * camera.Aspect() * scale.x;
    const float h = 2 * camera.orthographicSize * scale.y;
    return {p.x - w / 2, p.y - h / 2, w, h};
}

}  // namespace

bool SelfDestructOutOfBounds::IsOut(const Rect& object, const Rect& view, Axis axis, Bounds bounds) {
    if (Overlap(object, view)) return false;
    switch (axis) {
        case Axis::X:
            return OutOnAxis(object.x, object.w, view.x, view.w, bounds);
        case Axis::Y:
            return OutOnAxis(object.y, object.h, view.y, view.h, bounds);
        case Axis::Both:
            switch (bounds) {
                case Bounds::Either:
                    return true;
                case Bounds::GreatherThan:
                    // Compares the low corners on both axes at once. For a view from (0, 0) to
                    // (10, 10), an object at (12, 3) is out, but one at (12, -3) stays.
                    return object.y > view.y && object.x > view.x;
                case Bounds::LessThan:
                    return object.y < view.y && object.x < view.x;
            }
    }
    return false;
}

void SelfDestructOutOfBounds::OnCreate() {
    spr = GetObject().GetComponent<platform::SpriteRenderer>();
    if (!spr)
        platform::LogWarning("PIECES: '" + GetObject().Path() +
                             "' has SelfDestructOutOfBounds but no sprite renderer; it counts as a point");
}

void SelfDestructOutOfBounds::OnUpdate() {
    const platform::Camera* camera = platform::Camera::Main(GetScene());
    if (!camera) return;
    if (IsOut(ObjectRect(), ViewRect(*camera), axis, bounds)) GetScene().Destroy(GetObject());
}

Rect SelfDestructOutOfBounds::ObjectRect() const {
    const platform::Object& o = GetObject();
    const platform::Vec2 drawn = spr ? spr->Bounds().Size() : platform::Vec2{};
    const platform::Vec3 scale = o.LocalScale();
    const float w = drawn.x * scale.x, h = drawn.y * scale.y;
    const platform::Vec3 p = o.Position();
    return {p.x - w / 2, p.y - h / 2, w, h};
}
