// RectTransform: the rectangle of a user-interface object, laid out in its parent's rectangle (the canvas's
// at the top). Anchors (0..1 across the parent) say where the rectangle hangs: equal anchors pin a point of
// the parent, different ones stretch the rectangle with the parent. The size is the parent's size across the
// anchors plus sizeDelta; the pivot (0..1 across the rectangle) is the object's origin, about which it
// rotates and scales. The object's local position stays the truth (game code moves UI objects like any
// other); the anchored position — the pivot's offset from the anchor point — is worked out from it and sets
// it. UI positions and sizes are canvas units (see canvas.h).
#pragma once

#include <array>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class Object;

class RectTransform : public ComponentOf<RectTransform> {
public:
    RectTransform() = default;

    [[nodiscard]] const char* TypeName() const override { return "RectTransform"; }

    [[nodiscard]] Vec2 AnchorMin() const { return anchorMin_; }
    [[nodiscard]] Vec2 AnchorMax() const { return anchorMax_; }
    [[nodiscard]] Vec2 Pivot() const { return pivot_; }
    [[nodiscard]] Vec2 SizeDelta() const { return sizeDelta_; }
    // New anchors; the anchored position is kept (the object moves with its anchor point).
    void SetAnchors(Vec2 min, Vec2 max);
    // A new pivot; the anchored position is kept.
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta) { sizeDelta_ = sizeDelta; }
    // The rectangle's size, canvas units (unscaled).
    [[nodiscard]] Vec2 Size() const;
    // Sets sizeDelta so that the rectangle has this size in the current parent.
    void SetSize(Vec2 size);
    [[nodiscard]] float Width() const { return Size().x; }
    [[nodiscard]] float Height() const { return Size().y; }

    [[nodiscard]] Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // The rectangle in the object's own space: the pivot is at (0, 0).
    [[nodiscard]] Bounds LocalRect() const;
    // The corners in world space: bottom left, top left, top right, bottom right.
    [[nodiscard]] std::array<Vec2, 4> WorldCorners() const;
    // The rectangle's centre in world space.
    [[nodiscard]] Vec2 WorldCenter() const;
    // Whether a world point lies inside the rectangle (rotation and scale included).
    [[nodiscard]] bool ContainsWorldPoint(Vec2 world) const;

    // One call for the usual set-up: anchors, pivot, size and anchored position.
    void Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size, Vec2 anchoredPosition);

private:
    [[nodiscard]] Vec2 AnchorPoint() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

// The layout rectangle of an object in its own space: a canvas's, a RectTransform's, or none.
[[nodiscard]] std::optional<Bounds> UiLocalRect(const Object& object);

}  // namespace platform
