/*
 * Follows one finger that began inside the viewport and turns its vertical movement into an offset
 * for the content. OnStart records the content's resting height, to which ScrollTo adds the
 * offset, so it must run before the first move. OnUpdate passes each movement of that finger to
 * ScrollTo, which asks MaxOffset for the limit.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

const Canvas* CanvasOf(const Object& o) {
    for (const Object* p = &o; p; p = p->Parent())
        if (const auto* canvas = p->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

}  // namespace

void ScrollRect::OnStart() {
    if (content) restY_ = content->LocalPosition().y;
}

void ScrollRect::OnUpdate() {
    const Canvas* canvas = CanvasOf(GetObject());
    const auto* viewport = GetObject().GetComponent<RectTransform>();
    if (!content || !canvas || !viewport) return;
    for (const Touch& t : Input::Instance().Touches()) {
        if (t.phase == TouchPhase::Began) {
            // The first finger down inside owns the drag until it ends; other fingers are ignored
            // meanwhile.
            if (touch_ < 0 && viewport->ContainsWorldPoint(canvas->ScreenToWorld(t.position))) touch_ = t.id;
            continue;
        }
        if (t.id != touch_) continue;
        // Window y grows downward, canvas y upward: a finger moving up lifts the list.
        ScrollTo(offset_ - t.deltaPosition.y / Canvas::Scale());
        if (t.phase == TouchPhase::Ended) touch_ = -1;
    }
}

void ScrollRect::ScrollTo(float offset) {
    // MaxOffset never returns less than 0, so the bounds given to std::clamp are in order.
    offset_ = std::clamp(offset, 0.0f, MaxOffset());
    if (content) {
        const Vec3 p = content->LocalPosition();
        content->SetLocalPosition({p.x, restY_ + offset_, p.z});
    }
}

float ScrollRect::MaxOffset() const {
    const auto* viewport = GetObject().GetComponent<RectTransform>();
    if (!content || !viewport) return 0;
    float lowest = 0;  // below the content's origin, canvas units (negative downward)
    for (const Object* child : content->Children()) {
        const auto* rect = child->GetComponent<RectTransform>();
        if (!rect || !child->ActiveSelf() || child->IsDestroying()) continue;
        lowest = std::min(lowest, child->LocalPosition().y + rect->LocalRect().min.y);
    }
    // With the lowest child ending at -950 and a viewport 600 high the content can rise 350; a
    // shorter list gives 0.
    return std::max(0.0f, -lowest - viewport->Height());
}

}  // namespace platform
