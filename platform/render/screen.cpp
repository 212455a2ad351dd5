#include "platform/render/screen.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {
namespace {

struct State {
    Vec2 design{540, 960};
    Vec2 window{540, 960};
    float pixelScale = 1;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void Screen::Configure(int designWidth, int designHeight) {
    assert(designWidth > 0 && designHeight > 0);
    Current().design = {static_cast<float>(designWidth), static_cast<float>(designHeight)};
    SetWindowSize(designWidth, designHeight, 1);
}

void Screen::SetWindowSize(int width, int height, float pixelScale) {
    // A minimised window reports 0 × 0; keep a usable picture area rather than divide by zero later.
    Current().window = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    Current().pixelScale = pixelScale > 0 ? pixelScale : 1;
}

Vec2 Screen::DesignSize() {
    return Current().design;
}
Vec2 Screen::WindowSize() {
    return Current().window;
}
float Screen::PixelScale() {
    return Current().pixelScale;
}
float Screen::Aspect() {
    return Current().design.x / Current().design.y;
}

ScreenRect Screen::Viewport() {
    // In whole points: a picture edge inside a pixel is drawn by some things (a clipped sprite) and not by
    // others (a filled rectangle), which leaves a seam of undimmed picture beside a bar.
    const Vec2 w = Current().window;
    const float aspect = Aspect();
    if (w.x / w.y > aspect) {
        const float width = std::round(w.y * aspect);
        return {std::floor((w.x - width) * 0.5f), 0, width, w.y};
    }
    const float height = std::round(w.x / aspect);
    return {0, std::floor((w.y - height) * 0.5f), w.x, height};
}

Vec2 Screen::DesignToWindow(Vec2 designPoint) {
    const ScreenRect v = Viewport();
    const Vec2 d = Current().design;
    if (d == Current().window) return designPoint;
    return {v.x + designPoint.x / d.x * v.width, v.y + designPoint.y / d.y * v.height};
}

Vec2 Screen::WindowToDesign(Vec2 windowPoint) {
    const ScreenRect v = Viewport();
    const Vec2 d = Current().design;
    if (d == Current().window) return windowPoint;
    return {(windowPoint.x - v.x) / v.width * d.x, (windowPoint.y - v.y) / v.height * d.y};
}

}  // namespace platform
