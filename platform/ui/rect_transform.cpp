/*
 * Works out UI rectangles afresh at each call, with no cached layout. A size or anchor point asks
 * for the parent's rectangle, which may ask for its own parent's, up to a canvas or an object
 * without a rectangle. Only anchors, pivot and sizeDelta are stored here; position is read from
 * and written to the object.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/object.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// The parent's rectangle in its own space; a parent without one counts as a point at its origin.
Bounds ParentRect(const Object& object) {
    const Object* parent = object.Parent();
    if (!parent) return {};
    return UiLocalRect(*parent).value_or(Bounds{});
}

}  // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Must be read before the anchors change, as it is measured from them. Moving both anchors
    // from 0.5 to 0 in a parent 1080 wide shifts the anchor point, and so the object, by -540 in
    // x.
    const Vec2 kept = AnchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(kept);
}

void RectTransform::SetPivot(Vec2 pivot) {
    // The pivot moves the anchor point only where the anchors differ; with equal anchors the local
    // position stays and the rectangle shifts around it.
    const Vec2 kept = AnchoredPosition();
    pivot_ = pivot;
    SetAnchoredPosition(kept);
}

Vec2 RectTransform::Size() const {
    const Bounds parent = ParentRect(GetObject());
    // With anchors 0 and 1 in a parent 1080 wide, a sizeDelta of -40 gives 1040.
    return Mul(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

void RectTransform::SetSize(Vec2 size) {
    const Bounds parent = ParentRect(GetObject());
    sizeDelta_ = size - Mul(parent.Size(), anchorMax_ - anchorMin_);
}

Vec2 RectTransform::AnchorPoint() const {
    const Bounds parent = ParentRect(GetObject());
    // The pivot picks the point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4, which is
    // -540 + 1080 * 0.4 = -108 in a centred parent.
    const Vec2 across = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return parent.min + Mul(parent.Size(), across);
}

Vec2 RectTransform::AnchoredPosition() const {
    return GetObject().LocalPosition().XY() - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object& o = GetObject();
    o.SetLocalPosition({position + AnchorPoint(), o.LocalPosition().z});
}

Bounds RectTransform::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 min = -Mul(size, pivot_);
    return {min, min + size};
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    const Bounds r = LocalRect();
    const Object& o = GetObject();
    return {o.TransformPoint(r.min), o.TransformPoint({r.min.x, r.max.y}), o.TransformPoint(r.max),
            o.TransformPoint({r.max.x, r.min.y})};
}

Vec2 RectTransform::WorldCenter() const {
    return GetObject().TransformPoint(LocalRect().Center());
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    return LocalRect().Contains(GetObject().InverseTransformPoint(world));
}

void RectTransform::Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size, Vec2 anchoredPosition) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    // Anchors and pivot must be set by now: the size is worked out from the anchors, the position
    // from both.
    SetSize(size);
    SetAnchoredPosition(anchoredPosition);
}

std::optional<Bounds> UiLocalRect(const Object& object) {
    // The canvas is checked first, so its size wins over a RectTransform on the same object.
    if (object.GetComponent<Canvas>()) {
        const Vec2 half = Canvas::Size() * 0.5f;
        return Bounds{-half, half};
    }
    if (const auto* rect = object.GetComponent<RectTransform>()) return rect->LocalRect();
    return std::nullopt;
}

}  // namespace platform
