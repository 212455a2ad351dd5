/*
 * Keeps one number and settles it into the range both when it is stored and when it is read,
 * because the public range fields can change in between. A drag goes from window point to fraction
 * to SetValue, which runs the change actions; drawing goes the other way, from value to fraction
 * to the fill's width and the handle's position.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/render/render_target.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform {

float Slider::Settle(float value) const {
    // The ends may be given in reverse. The second clamp matters for fractional ends: with
    // maxValue 2.7, a value of 2.6 rounds to 3 and is brought back to 2.7.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = Clamp(value, lo, hi);
    return wholeNumbers ? Clamp(RoundHalfEven(value), lo, hi) : value;
}

float Slider::Value() const {
    return Settle(value_);
}

void Slider::DumpFields(nlohmann::json& out) const {
    out["value"] = Value();
}

void Slider::SetValue(float value) {
    const float before = Value();
    SetValueWithoutNotify(value);
    // Settled values are compared, so on a whole-number slider a drag from 2.1 to 2.4 stays at 2
    // and runs no action.
    if (Value() == before) return;
    const float now = Value();
    actions_.Run(now);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Settle(value);
}

float Slider::NormalizedValue() const {
    const float span = maxValue - minValue;
    return span == 0 ? 0 : Clamp01((Value() - minValue) / span);
}

void Slider::SetNormalizedValue(float t) {
    // Also works for a reversed range: with minValue 10 and maxValue 0, t 0.25 gives 7.5, which
    // NormalizedValue turns back into 0.25.
    SetValue(LerpUnclamped(minValue, maxValue, Clamp01(t)));
}

void Slider::DragTo(Vec2 screen) {
    const auto* canvas = GetObject().GetComponentInParent<Canvas>();
    const auto* rect = GetObject().GetComponent<RectTransform>();
    if (!canvas || !rect) return;
    const Vec2 local = GetObject().InverseTransformPoint(canvas->ScreenToWorld(screen));
    const Bounds r = rect->LocalRect();
    if (r.Size().x <= 0) return;
    SetNormalizedValue((local.x - r.min.x) / r.Size().x);
}

void Slider::AddChangeAction(std::function<void(float)> action) {
    actions_.Add(std::move(action));
}

void Slider::DrawUi(const CanvasView& view, RenderTarget& target) const {
    const auto* rect = GetObject().GetComponent<RectTransform>();
    if (!rect) return;
    const Bounds r = rect->LocalRect();
    const float t = NormalizedValue();
    const Color dim{1, 1, 1, interactable ? 1.0f : 0.5f};
    auto draw = [&](const Sprite& sprite, const Bounds& part, Color colour, float uvRight) {
        const CanvasView::Quad q = view.QuadOf(GetObject(), part);
        SpriteDraw d;
        d.center = q.center;
        d.size = q.size;
        d.angle = q.angle;
        d.tint = {colour.r, colour.g, colour.b, colour.a * dim.a};
        d.uvMax.x = uvRight;
        target.DrawSprite(*(sprite ? sprite : SpriteRegistry::White()).Asset(), d);
    };
    draw(trackSprite, r, trackColor, 1);
    // The sprite is cropped at t rather than squeezed, so the fill lines up with the track beneath
    // it.
    if (t > 0) draw(trackSprite, {r.min, {r.min.x + r.Size().x * t, r.max.y}}, fillColor, t);
    const float side = handleSize > 0 ? handleSize : r.Size().y * 1.6f;
    const Vec2 at{r.min.x + r.Size().x * t, r.Center().y};
    const Vec2 half{side * 0.5f, side * 0.5f};
    draw(handleSprite, {at - half, at + half}, handleColor, 1);
}

}  // namespace platform
