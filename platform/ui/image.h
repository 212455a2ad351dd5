// Image: draws a sprite (or, without one, a plain rectangle) over its object's RectTransform, tinted by a
// colour. A filled image draws only a part of itself — from the left (or the bottom) up to fillAmount — as
// progress bars do. A button on the same object tints it further with its pressed and disabled looks.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_graphic.h"

namespace platform {

class Image : public ComponentOf<Image>, public UiGraphic {
public:
    enum class Fill { None = 0, Horizontal = 1, Vertical = 2 };

    Image() = default;
    explicit Image(Sprite s, Color c = {}) : sprite(s), color(c) {}

    Sprite sprite;
    Color color;
    Fill fill = Fill::None;
    float fillAmount = 1;         // 0..1 of the width (Horizontal) or height (Vertical)
    bool preserveAspect = false;  // fit the sprite inside the rectangle rather than stretch it
    bool raycastTarget = true;    // presses on it stop here

    [[nodiscard]] const char* TypeName() const override { return "Image"; }
    void DrawUi(const CanvasView& view, RenderTarget& target) const override;
    [[nodiscard]] bool BlocksPointer() const override { return raycastTarget; }
};

}  // namespace platform
