// Label: text drawn inside its object's RectTransform in DejaVu Sans (bold and italic as asked), aligned in
// the rectangle and wrapped at its width. Sizes are canvas units, so text keeps its size relative to the
// screen. The text is what the automation dump shows for the object. Text does not turn with its object.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/text_style.h"
#include "platform/ui/ui_graphic.h"

namespace platform {

class Label : public ComponentOf<Label>, public UiGraphic {
public:
    Label() = default;
    explicit Label(std::string t, float size = 48, Color c = {})
        : text(std::move(t)), fontSize(size), color(c) {}

    std::string text;     // UTF-8; '\n' breaks lines
    float fontSize = 48;  // canvas units
    Color color;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool bold = false;
    bool italic = false;
    bool wrap = true;

    [[nodiscard]] const char* TypeName() const override { return "Label"; }
    void DumpFields(nlohmann::json& out) const override;
    void DrawUi(const CanvasView& view, RenderTarget& target) const override;
};

// Draws text in an object's rectangle (or centred on the object without one) the way labels do; fields share
// it.
void DrawUiText(const Object& object, const CanvasView& view, RenderTarget& target, const std::string& text,
                const TextStyle& styleInCanvasUnits, Color color);

}  // namespace platform
