// Sprites: named pictures that content draws at start-up and registers here. A SpriteAsset holds the pixels
// and the picture's size in world units (pixels / pixelsPerUnit); it lives until the program ends, so a
// Sprite — a small value that content and game code pass around and copy — never dangles. Textures are made
// from the pixels by each renderer when first drawn.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/bitmap.h"

namespace platform {

struct SpriteAsset {
    std::string name;
    Bitmap pixels;
    float pixelsPerUnit = 100;
    std::uint32_t id = 0;  // unique over the run; textures are cached by it
};

class Sprite {
public:
    // No picture: renderers draw nothing, images draw a plain rectangle.
    Sprite() = default;
    // The registered sprite of that name; a missing name logs a warning and gives no picture.
    explicit Sprite(std::string_view name);
    explicit Sprite(const SpriteAsset* asset) : asset_(asset) {}

    [[nodiscard]] bool Valid() const { return asset_ != nullptr; }
    explicit operator bool() const { return Valid(); }
    [[nodiscard]] const SpriteAsset* Asset() const { return asset_; }
    // The registered name, or "" for no picture.
    [[nodiscard]] std::string_view Name() const;
    // World units at scale 1 (0 × 0 for no picture).
    [[nodiscard]] Vec2 Size() const;
    [[nodiscard]] int PixelWidth() const { return asset_ ? asset_->pixels.Width() : 0; }
    [[nodiscard]] int PixelHeight() const { return asset_ ? asset_->pixels.Height() : 0; }
    bool operator==(const Sprite&) const = default;

private:
    const SpriteAsset* asset_ = nullptr;
};

class SpriteRegistry {
public:
    // Registers pixels under a name; a name registered again points to the new pixels from then on (sprites
    // made earlier keep the old picture).
    static Sprite Register(std::string name, Bitmap pixels, float pixelsPerUnit = 100);
    // The sprite of that name, or no picture.
    [[nodiscard]] static Sprite Find(std::string_view name);
    [[nodiscard]] static bool Contains(std::string_view name);
    [[nodiscard]] static std::vector<std::string> Names();
    // A small plain white picture (registered as "white" on first use) for rectangles and untextured shapes.
    [[nodiscard]] static Sprite White();
};

}  // namespace platform
