/*
 * Draws a text in its object's rectangle, with an optional shadow beneath. Measuring and drawing
 * both go through ShownText and FittedSize, so TextSize matches the capitals and the shrunken size
 * that appear on screen. Sizes stay in canvas units until DrawUiText turns them into pixels.
 */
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

TextStyle Label::Style() const {
    TextStyle style;
    style.pixelSize = fontSize;
    style.bold = bold;
    style.italic = italic;
    style.horizontal = horizontal;
    style.vertical = vertical;
    style.wrap = wrap;
    return style;
}

std::string Label::ShownText() const {
    if (!allCaps) return text;
    std::string shown = text;
    // Only ASCII letters change; bytes of multi-byte UTF-8 characters pass through, so "café"
    // shows as "CAFé".
    for (char& c : shown)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return shown;
}

float Label::FittedSize() const {
    const auto* rect = GetObject().GetComponent<RectTransform>();
    if (!shrinkToFit || !rect || fontSize <= 0) return fontSize;
    return FittedPixelSize(ShownText(), Style(), rect->Width());
}

Vec2 Label::TextSize() const {
    TextStyle style = Style();
    style.pixelSize = FittedSize();
    return MeasureText(ShownText(), style);
}

void Label::DrawUi(const CanvasView& view, RenderTarget& target) const {
    TextStyle style = Style();
    style.pixelSize = FittedSize();
    const std::string shown = ShownText();
    // The shadow is drawn first so that the text covers it. Canvas y points up and pixel y down,
    // hence the minus: an offset of (2, -3) at 2 pixels per unit becomes (4, 6), right and below.
    if (shadowColor.a > 0) {
        const Vec2 offset = shadowOffset * view.unitPixels;
        DrawUiText(GetObject(), view, target, shown, style, shadowColor, {offset.x, -offset.y});
    }
    DrawUiText(GetObject(), view, target, shown, style, color);
}

void DrawUiText(const Object& object, const CanvasView& view, RenderTarget& target, const std::string& text,
                const TextStyle& styleInCanvasUnits, Color color, Vec2 pixelOffset) {
    if (text.empty()) return;
    const auto* rect = object.GetComponent<RectTransform>();
    const CanvasView::Quad q = view.QuadOf(object, rect ? rect->LocalRect() : Bounds{});
    const float scale = std::fabs(object.LossyScale().y);
    TextStyle style = styleInCanvasUnits;
    style.pixelSize *= view.unitPixels;
    // The object's scale goes to DrawText separately, so it is left out of pixelSize but counted
    // here: 40 units at 0.5 pixels and scale 0.04 make 0.8, and nothing is drawn.
    if (style.pixelSize * scale < 1) return;
    const ScreenRect box{q.center.x - q.size.x * 0.5f + pixelOffset.x,
                         q.center.y - q.size.y * 0.5f + pixelOffset.y, q.size.x, q.size.y};
    target.DrawText(text, style, color, box, scale);
}

}  // namespace platform
