// What layout tests ask of UI objects: the box a rectangle covers in canvas space, the box a label's text
// is drawn in, and whether two boxes overlap (touching edges do not).
#pragma once

#include <algorithm>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace testing_support {

inline platform::Bounds WorldRectOf(const platform::Object& o) {
    const auto corners = o.GetComponent<platform::RectTransform>()->WorldCorners();
    platform::Bounds b{corners[0], corners[0]};
    for (platform::Vec2 c : corners) {
        b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y)};
        b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y)};
    }
    return b;
}

// Where a label's text is drawn: its measured size, centred in its rectangle, as labels draw it.
inline platform::Bounds TextOf(const platform::Label& label) {
    const platform::Object& o = label.GetObject();
    const platform::Vec2 half = label.TextSize() * o.LossyScale().y * 0.5f;
    const platform::Vec2 c = o.GetComponent<platform::RectTransform>()->WorldCenter();
    return {c - half, c + half};
}

inline bool Overlap(const platform::Bounds& a, const platform::Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace testing_support
