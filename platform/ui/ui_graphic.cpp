/*
 * Converts canvas space to drawable pixels in two steps, first to window points and then by the
 * target's pixel scale. A canvas scale of 1.5 with a target scale of 2 makes unitPixels 3.
 */
#include "platform/ui/ui_graphic.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/ui/canvas.h"

namespace platform {

CanvasView::CanvasView(const Canvas& c, float targetPixelScale)
    : canvas(&c), unitPixels(Canvas::Scale() * targetPixelScale), pixelScale(targetPixelScale) {}

Vec2 CanvasView::ToPixels(Vec2 world) const {
    return canvas->WorldToScreen(world) * pixelScale;
}

CanvasView::Quad CanvasView::QuadOf(const Object& object, const Bounds& localPart) const {
    const Vec3 scale = object.LossyScale();
    const Vec2 size = localPart.Size();
    // A mirrored object has a negative scale; fabs keeps the drawn size positive.
    return {ToPixels(object.TransformPoint(localPart.Center())),
            {size.x * std::fabs(scale.x) * unitPixels, size.y * std::fabs(scale.y) * unitPixels},
            ScreenAngle(object.Rotation())};
}

}  // namespace platform
