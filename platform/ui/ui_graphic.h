// What the user-interface components share: CanvasView maps canvas space onto a render target's drawable
// pixels for one frame, and UiGraphic is anything under a canvas that draws itself (images, labels, fields,
// sliders) and may stop pointer input from reaching what lies below it.
#pragma once

#include "platform/core/math.h"
#include "platform/render/screen.h"

namespace platform {

class Canvas;
class Object;
class RectTransform;
class RenderTarget;

struct CanvasView {
    const Canvas* canvas = nullptr;
    float unitPixels = 1;  // drawable pixels per canvas unit
    float pixelScale = 1;  // drawable pixels per window point

    CanvasView(const Canvas& c, float targetPixelScale);
    // A world (canvas-space) point → drawable pixels.
    [[nodiscard]] Vec2 ToPixels(Vec2 world) const;
    // A world rotation (counter-clockwise degrees) → the clockwise screen angle SDL draws with.
    [[nodiscard]] static float ScreenAngle(float worldDegrees) { return -worldDegrees; }

    // Where a part of an object's rectangle lands: centre and size in drawable pixels, angle as SDL wants it.
    struct Quad {
        Vec2 center;
        Vec2 size;
        float angle = 0;
    };
    [[nodiscard]] Quad QuadOf(const Object& object, const Bounds& localPart) const;
};

class UiGraphic {
public:
    virtual ~UiGraphic() = default;
    virtual void DrawUi(const CanvasView& view, RenderTarget& target) const = 0;
    // Whether a press on it stops there (and goes to the button, slider or field it belongs to).
    [[nodiscard]] virtual bool BlocksPointer() const { return false; }
};

}  // namespace platform
