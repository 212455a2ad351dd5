// Slider: a value between minValue and maxValue set by dragging across its RectTransform, left to right. It
// draws a track, the filled part up to the value and a handle; give it sprites for a rounded look.
// Whole-number sliders round to the nearest integer (halves to even). A value set outside the range is held
// at its nearer end. Change actions get the new value whenever it changes. The dump shows it as `value`.
#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/ui/action_list.h"
#include "platform/ui/ui_graphic.h"

namespace platform {

class Slider : public ComponentOf<Slider>, public UiGraphic {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Sprite trackSprite;  // without sprites the parts are plain rectangles
    Sprite handleSprite;
    Color trackColor = Color::Bytes(60, 60, 70);
    Color fillColor = Color::Bytes(90, 170, 255);
    Color handleColor = Color::Bytes(245, 245, 250);
    float handleSize = 0;  // canvas units; 0 makes it 1.6 × the slider's height

    [[nodiscard]] const char* TypeName() const override { return "Slider"; }
    // The dump shows the value.
    void DumpFields(nlohmann::json& out) const override;

    // The value, within the range (and whole when asked), whatever the range became after it was set.
    [[nodiscard]] float Value() const;
    // Sets the value (held in the range, rounded for whole numbers); the change actions run when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue.
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float t);
    // Sets the value under a window point, as a drag does.
    void DragTo(Vec2 screen);

    void AddChangeAction(std::function<void(float)> action);

    void DrawUi(const CanvasView& view, RenderTarget& target) const override;
    [[nodiscard]] bool BlocksPointer() const override { return true; }

private:
    [[nodiscard]] float Settle(float value) const;

    float value_ = 0;
    ActionList<float> actions_;
};

}  // namespace platform
