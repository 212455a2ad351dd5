#include "tools/level_designer/curve_drawing.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "content/ui/ui_kit.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;

// The plot's box on the 1080 x 1920 canvas, from its top left corner.
constexpr float kLeft = 150, kTop = 230, kWidth = 860, kHeight = 900;
constexpr float kLine = 6;  // canvas units: the thickness of a curve's line
constexpr float kDot = 14;  // and of its dots
constexpr float kDotStep = 8;
constexpr float kAxis = 4;
constexpr float kText = 30;
constexpr float kSmallText = 26;

const Color kAxisColor = Color::Bytes(220, 225, 240);
const Color kGridColor = Color::Bytes(70, 78, 102);
const Color kBreatherColor = Color::Bytes(52, 80, 70);
// Told apart at a glance, dark background or not; the lines after the eighth repeat them.
const std::array<Color, 8> kLineColors = {Color::Bytes(255, 110, 110), Color::Bytes(255, 196, 54),
                                          Color::Bytes(120, 200, 255), Color::Bytes(140, 230, 130),
                                          Color::Bytes(220, 150, 255), Color::Bytes(255, 160, 90),
                                          Color::Bytes(90, 230, 220),  Color::Bytes(240, 240, 240)};

// Canvas position of a point given from the canvas's top left corner.
Vec2 FromTopLeft(float left, float top) {
    return {left - platform::Canvas::kReferenceWidth * 0.5f, 1920 * 0.5f - top};
}

class Pen {
public:
    Pen(platform::Scene& scene, Object& plot) : scene_(scene), plot_(plot) {}

    // A straight stroke between two points from the top left, thickness across: round-ended for a curve's
    // line, square for the axes and the grid.
    void Stroke(Vec2 a, Vec2 b, float thickness, Color color, bool round = false) {
        const Vec2 d{b.x - a.x, b.y - a.y};
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        const Vec2 at = FromTopLeft((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
        Object& o = round ? content::ui::Picture(scene_, "Stroke", plot_, at, {length + thickness, thickness},
                                                 "ui_bar", color)
                          : Plain("Stroke", at, {length + thickness * 0.5f, thickness}, color);
        // y runs down from the top, the canvas's up: the angle turns the other way.
        o.SetLocalRotation(-std::atan2(d.y, d.x) * 180.0f / 3.14159265f);
        Quiet(o);
    }
    void Box(float left, float top, Vec2 size, Color color) {
        Plain("Band", FromTopLeft(left + size.x * 0.5f, top + size.y * 0.5f), size, color);
    }
    void Dot(Vec2 at, float size, Color color) {
        Quiet(content::ui::Picture(scene_, "Dot", plot_, FromTopLeft(at.x, at.y), {size, size}, "ui_circle",
                                   color));
    }
    platform::Label& Write(const std::string& text, float left, float top, Vec2 size, float fontSize,
                           platform::HorizontalAlign align = platform::HorizontalAlign::Left) {
        auto& label =
            content::ui::Text(scene_, "Text", plot_, FromTopLeft(left + size.x * 0.5f, top + size.y * 0.5f),
                              size, text, fontSize);
        label.horizontal = align;
        return label;
    }

private:
    // A rectangle of plain colour.
    Object& Plain(const std::string& name, Vec2 at, Vec2 size, Color color) {
        Object& o = content::ui::Rect(scene_, name, plot_, at, size);
        o.AddComponent<platform::Image>(platform::Sprite(), color).raycastTarget = false;
        return o;
    }
    // A drawing takes no presses.
    static void Quiet(Object& o) {
        if (auto* image = o.GetComponent<platform::Image>()) image->raycastTarget = false;
    }

    platform::Scene& scene_;
    Object& plot_;
};

struct Axes {
    std::int32_t first, last;
    [[nodiscard]] float X(std::int32_t level) const {
        const float span = static_cast<float>(std::max(last - first, 1));
        return kLeft + kWidth * (static_cast<float>(level - first) + 0.5f) / (span + 1);
    }
    [[nodiscard]] float Step() const { return kWidth / static_cast<float>(last - first + 1); }
    [[nodiscard]] static float Y(double share) { return kTop + kHeight * static_cast<float>(1 - share); }
};

void DrawFrame(Pen& pen, const Axes& axes) {
    for (std::int32_t level = axes.first; level <= axes.last; ++level)
        if (IsBreather(level))
            pen.Box(axes.X(level) - axes.Step() * 0.5f, kTop, {axes.Step(), kHeight}, kBreatherColor);
    for (int percent = 0; percent <= 100; percent += 20) {
        const float y = Axes::Y(percent / 100.0);
        if (percent > 0) pen.Stroke({kLeft, y}, {kLeft + kWidth, y}, 2, kGridColor);
        pen.Write(std::to_string(percent) + " %", kLeft - 130, y - 20, {110, 40}, kSmallText,
                  platform::HorizontalAlign::Right);
    }
    pen.Stroke({kLeft, kTop + kHeight}, {kLeft + kWidth, kTop + kHeight}, kAxis, kAxisColor);
    pen.Stroke({kLeft, kTop}, {kLeft, kTop + kHeight}, kAxis, kAxisColor);
    // A label at the first level and every fifth, or at every level of a short range.
    const int every = axes.last - axes.first < 20 ? 1 : 5;
    for (std::int32_t level = axes.first; level <= axes.last; ++level) {
        if (level != axes.first && level % every != 0) continue;
        const float x = axes.X(level);
        pen.Stroke({x, kTop + kHeight}, {x, kTop + kHeight + 14}, kAxis, kAxisColor);
        pen.Write(std::to_string(level), x - 40, kTop + kHeight + 18, {80, 40}, kSmallText,
                  platform::HorizontalAlign::Center);
    }
    pen.Write("level (breathers shaded, their shares as rings)", kLeft, kTop + kHeight + 62, {kWidth, 40},
              kText, platform::HorizontalAlign::Center);
    pen.Write("share of runs finished", kLeft - 130, kTop - 60, {600, 40}, kText);
}

// dot: the dots' size; a line drawn later gets smaller dots, so those it covers still show around them.
// The line runs through the ordinary levels; a breather, which no one loses, is a ring of its own beside it,
// so the line shows the ramp rather than a zig-zag up to every breather.
void DrawLine(Pen& pen, const Axes& axes, const CurveLine& line, Color color, float dot) {
    std::optional<Vec2> last;
    for (std::int32_t level = axes.first; level <= axes.last; ++level) {
        const auto share = line.levels[static_cast<std::size_t>(level - axes.first)].FinishedShare();
        if (!share || IsBreather(level)) continue;
        const Vec2 at{axes.X(level), Axes::Y(*share)};
        if (last) pen.Stroke(*last, at, kLine, color, true);
        last = at;
    }
    for (std::int32_t level = axes.first; level <= axes.last; ++level) {
        const auto share = line.levels[static_cast<std::size_t>(level - axes.first)].FinishedShare();
        if (!share) continue;
        const Vec2 at{axes.X(level), Axes::Y(*share)};
        pen.Dot(at, dot, color);
        if (IsBreather(level)) pen.Dot(at, dot * 0.5f, kBreatherColor);
    }
}

std::string Mean(const DifficultyCurve& curve, const CurveLine& line) {
    const auto share = curve.OrdinaryTally(line).FinishedShare();
    if (!share) return "";
    char text[48];
    std::snprintf(text, sizeof text, "%.0f %% of the ordinary levels", *share * 100);
    return text;
}

}  // namespace

void DrawCurve(platform::Scene& scene, Object& parent, const DifficultyCurve& curve,
               const std::string& note) {
    if (Object* old = parent.Child("Plot")) scene.Destroy(*old);
    Object& plot = content::ui::FullRect(scene, "Plot", parent);
    Pen pen(scene, plot);
    pen.Write("Difficulty curve, levels " + std::to_string(curve.first) + " to " + std::to_string(curve.last),
              40, 30, {1000, 60}, 44)
        .bold = true;
    pen.Write(note, 40, 96, {1000, 40}, kSmallText);
    const Axes axes{curve.first, curve.last};
    DrawFrame(pen, axes);
    const std::size_t count = curve.lines.size();
    for (std::size_t i = 0; i < count; ++i)
        DrawLine(pen, axes, curve.lines[i], kLineColors[i % kLineColors.size()],
                 kDot + kDotStep * static_cast<float>(count - 1 - i));
    const float legendTop = kTop + kHeight + 130;
    for (std::size_t i = 0; i < curve.lines.size(); ++i) {
        const float top = legendTop + 50.0f * static_cast<float>(i);
        const Color color = kLineColors[i % kLineColors.size()];
        pen.Stroke({kLeft, top + 20}, {kLeft + 60, top + 20}, kLine, color, true);
        pen.Dot({kLeft + 30, top + 20}, kDot, color);
        pen.Write(LineName(curve.lines[i]), kLeft + 80, top, {300, 40}, kText);
        pen.Write(Mean(curve, curve.lines[i]), kLeft + 380, top, {500, 40}, kText);
    }
}
