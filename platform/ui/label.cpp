#include "platform/ui/label.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/render/render_target.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void Label::DumpFields(nlohmann::json& out) const {
    out["text"] = text;
}

void Label::DrawUi(const CanvasView& view, RenderTarget& target) const {
    TextStyle style;
    style.pixelSize = fontSize;
    style.bold = bold;
    style.italic = italic;
    style.horizontal = horizontal;
    style.vertical = vertical;
    style.wrap = wrap;
    DrawUiText(GetObject(), view, target, text, style, color);
}

void DrawUiText(const Object& object, const CanvasView& view, RenderTarget& target, const std::string& text,
                const TextStyle& styleInCanvasUnits, Color color) {
    if (text.empty()) return;
    const auto* rect = object.GetComponent<RectTransform>();
    const CanvasView::Quad q = view.QuadOf(object, rect ? rect->LocalRect() : Bounds{});
    TextStyle style = styleInCanvasUnits;
    style.pixelSize *= view.unitPixels * std::fabs(object.LossyScale().y);
    if (style.pixelSize < 1) return;
    const ScreenRect box{q.center.x - q.size.x * 0.5f, q.center.y - q.size.y * 0.5f, q.size.x, q.size.y};
    target.DrawText(text, style, color, box);
}

}  // namespace platform
