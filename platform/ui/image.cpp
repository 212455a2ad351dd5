/*
 * Draws a UI object's sprite as one quad: the rectangle is fitted to the sprite's proportions, cut
 * by the fill, then placed by the view. Without a RectTransform nothing is drawn.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/render/render_target.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

// The part of the rectangle a sprite of this aspect fills when it keeps its proportions.
Bounds Fit(const Bounds& rect, Vec2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0) return rect;
    const Vec2 size = rect.Size();
    // The smaller ratio keeps both sides inside: a 50 x 100 sprite in a 200 x 100 rectangle gets k
    // = min(4, 1) = 1, so it stays 50 wide, centred.
    const float k = std::min(size.x / spriteSize.x, size.y / spriteSize.y);
    const Vec2 half = spriteSize * (0.5f * k);
    return {rect.Center() - half, rect.Center() + half};
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void Image::DrawUi(const CanvasView& view, RenderTarget& target) const {
    const auto* rect = GetObject().GetComponent<RectTransform>();
    if (!rect) return;
    Bounds part = rect->LocalRect();
    if (preserveAspect && sprite) part = Fit(part, sprite.Size());
    SpriteDraw d;
    const float amount = Clamp01(fillAmount);
    if (fill == Fill::Horizontal) {
        // Rectangle and texture are cut by the same share, so the sprite is uncovered rather than
        // squeezed: 200 wide at 0.25 draws 50 units with uvMax.x at 0.25.
        part.max.x = part.min.x + part.Size().x * amount;
        d.uvMax.x = amount;
    } else if (fill == Fill::Vertical) {
        part.max.y = part.min.y + part.Size().y * amount;
        d.uvMin.y = 1 - amount;  // texture rows run top down; the fill grows from the bottom
    }
    if (fill != Fill::None && amount <= 0) return;
    const CanvasView::Quad q = view.QuadOf(GetObject(), part);
    d.center = q.center;
    d.size = q.size;
    d.angle = q.angle;
    d.tint = color;
    if (const auto* button = GetObject().GetComponent<Button>())
        d.tint = Multiply(d.tint, button->CurrentTint());
    const Sprite drawn = sprite ? sprite : SpriteRegistry::White();
    target.DrawSprite(*drawn.Asset(), d);
}

}  // namespace platform
