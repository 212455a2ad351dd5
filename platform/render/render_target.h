// RenderTarget: the SDL renderer the picture is drawn with — a window's (the GPU renderer where there is one,
// else SDL's software renderer) or an off-screen software surface for headless screenshots and tests. It
// keeps the textures it made from sprites and text, so callers pass sprite assets and strings, never
// textures. All positions are drawable pixels, y down. SDL's software renderer is slow at tinting rotated
// pictures, so a software target bakes each tint into a texture of its own (a bounded cache) and applies only
// alpha at draw.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/bitmap.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/text_style.h"

namespace platform {

struct SpriteDraw {
    Vec2 center;      // drawable pixels
    Vec2 size;        // drawable pixels, before rotation
    float angle = 0;  // degrees, clockwise on the screen
    bool flipX = false;
    bool flipY = false;
    Color tint;        // multiplies the picture, alpha included
    Vec2 uvMin{0, 0};  // the part of the picture drawn, 0..1 from its top left (a filled image draws part)
    Vec2 uvMax{1, 1};
};

struct Vertex {
    Vec2 position;  // drawable pixels
    Color color;
    Vec2 uv;  // 0..1 across the texture
};

class RenderTarget {
public:
    // An off-screen surface of width × height pixels on SDL's software renderer.
    static std::unique_ptr<RenderTarget> CreateSoftware(int width, int height);
    // A resizable, high-DPI aware window and its renderer; nullptr with error set when there is no display.
    static std::unique_ptr<RenderTarget> OpenWindow(const std::string& title, int width, int height,
                                                    std::string& error);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Drawable pixels.
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    [[nodiscard]] bool IsSoftware() const;
    // The window's size in points (the target's size for a surface).
    [[nodiscard]] Vec2 WindowSize() const;
    // Drawable pixels per window point of the Screen: how Screen coordinates map onto this target.
    [[nodiscard]] float PixelScale() const;

    // Limits drawing to a rectangle of drawable pixels; nullptr draws everywhere.
    void SetClip(const ScreenRect* rect);
    // Fills the whole target (or the clip rectangle) with a colour.
    void Clear(Color color);
    void FillRect(const ScreenRect& rect, Color color);
    // Draws a picture; pictures wholly outside the target are skipped.
    void DrawSprite(const SpriteAsset& sprite, const SpriteDraw& draw);
    // Draws triangles (three indices each) with vertex colours, textured by a sprite or plain.
    void DrawTriangles(const SpriteAsset* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices);
    // Draws text inside a box, aligned and wrapped as the style says; it may overflow the box. Text whose
    // object is scaled passes the scale: the style is its size at scale 1, the box the scaled one. A GPU
    // target stretches the picture of the text at scale 1, so a scale animation makes no new picture each
    // frame; a software target (screenshots) sets the text afresh at the scaled size.
    void DrawText(std::string_view text, const TextStyle& style, Color color, const ScreenRect& box,
                  float scale = 1);

    // The pixels drawn so far (on a window: of the frame not yet presented).
    [[nodiscard]] Bitmap ReadPixels();
    // Shows the frame (windows only).
    void Present();
    // Windows only; a surface ignores them. Fullscreen covers the desktop at its own resolution; back in a
    // window, the window has the place and size it had before.
    void SetFullscreen(bool fullscreen);
    [[nodiscard]] bool IsFullscreen() const;
    void SetTitle(const std::string& title);

    struct Impl;

private:
    explicit RenderTarget(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
