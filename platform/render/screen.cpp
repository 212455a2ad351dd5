#include "platform/render/screen.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {
namespace {

// In whole points: a picture edge inside a pixel is drawn by some things (a clipped sprite) and not by
// others (a filled rectangle), which leaves a seam of undimmed picture beside a bar.
ScreenRect Letterbox(Vec2 window, Vec2 design) {
    const float aspect = design.x / design.y;
    if (window.x / window.y > aspect) {
        const float width = std::round(window.y * aspect);
        return {std::floor((window.x - width) * 0.5f), 0, width, window.y};
    }
    const float height = std::round(window.x / aspect);
    return {0, std::floor((window.y - height) * 0.5f), window.x, height};
}

struct State {
    Vec2 design{540, 960};
    Vec2 window{540, 960};
    float pixelScale = 1;
    // Kept with the sizes it follows from: cameras and canvases ask for it many times a frame.
    ScreenRect viewport = Letterbox(window, design);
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
    Current().viewport = Letterbox(Current().window, Current().design);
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
    return Current().viewport;
}

Vec2 Screen::DesignToWindow(Vec2 designPoint) {
    const ScreenRect v = Viewport();
    const Vec2 d = Current().design;
    // With equal sizes the mapping changes nothing, and returning the point itself avoids rounding
    // errors.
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
