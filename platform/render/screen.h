// Screen: where the picture goes. The game is laid out for a portrait design size (540 × 960 by default); the
// window may have any size, and the picture keeps the design aspect inside it, centred, with bars at the
// sides or at the top and bottom (letterboxing). Positions here are window coordinates — SDL's window points,
// y down, the coordinates touches arrive in. PixelScale() turns them into drawable pixels on high-DPI
// screens.
#pragma once

#include "platform/core/math.h"

namespace platform {

// A rectangle in window coordinates (or drawable pixels, where a method says so), y down.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    [[nodiscard]] constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

class Screen {
public:
    // Sets the design size (window points) and makes the window that size at a pixel scale of 1.
    static void Configure(int designWidth, int designHeight);
    // The window's size in points and its drawable pixels per point (2 on a typical high-DPI screen).
    static void SetWindowSize(int width, int height, float pixelScale = 1);

    [[nodiscard]] static Vec2 DesignSize();
    [[nodiscard]] static Vec2 WindowSize();
    [[nodiscard]] static float PixelScale();
    // Design width / height: the aspect of every camera's view.
    [[nodiscard]] static float Aspect();
    // The letterboxed picture area, window coordinates in whole points; its shape is the design's to within
    // a point.
    [[nodiscard]] static ScreenRect Viewport();
    // A point of the design-size window (as scripts give them) → the same place in the current window.
    // A window of the design size maps every point to itself exactly (a recording's points come back as they
    // were).
    [[nodiscard]] static Vec2 DesignToWindow(Vec2 designPoint);
    // The way back: a window point → the same place in the design-size window.
    [[nodiscard]] static Vec2 WindowToDesign(Vec2 windowPoint);
};

}  // namespace platform
