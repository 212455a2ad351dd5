// Label: text drawn inside its object's RectTransform in DejaVu Sans (bold and italic as asked), aligned in
// the rectangle and wrapped at its width. Sizes are canvas units, so text keeps its size relative to the
// screen. The text is what the automation dump shows for the object. Text does not turn with its object; it
// grows and shrinks with the object's scale (on a GPU target without being set again each frame). A label
// may instead shrink its text to keep it on one line, draw it in capitals without changing the text, and lay
// a shadow under it for contrast on a busy background.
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
    bool shrinkToFit = false;  // set smaller when a line would be wider than the rectangle (never larger)
    bool allCaps = false;      // drawn in capitals (ASCII letters); the text itself is kept
    Color shadowColor{0, 0, 0, 0};  // drawn under the text at shadowOffset; transparent for none
    Vec2 shadowOffset{0, -6};       // canvas units

    [[nodiscard]] const char* TypeName() const override { return "Label"; }
    void DumpFields(nlohmann::json& out) const override;
    void DrawUi(const CanvasView& view, RenderTarget& target) const override;

    // The text as drawn: in capitals when allCaps is set.
    [[nodiscard]] std::string ShownText() const;
    // The size its text takes, canvas units and unscaled, after shrinking to fit: where layout checks look.
    [[nodiscard]] Vec2 TextSize() const;
    // The font size in canvas units once shrunk to the rectangle's width: the size it is read at.
    [[nodiscard]] float FittedSize() const;

private:
    [[nodiscard]] TextStyle Style() const;
};

// Draws text in an object's rectangle (or centred on the object without one) the way labels do, moved by
// pixelOffset (drawable pixels, y down); fields share it.
void DrawUiText(const Object& object, const CanvasView& view, RenderTarget& target, const std::string& text,
                const TextStyle& styleInCanvasUnits, Color color, Vec2 pixelOffset = {});

}  // namespace platform
