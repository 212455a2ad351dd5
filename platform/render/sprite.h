// Sprites: named pictures that content registers here, each either drawn already or as the way to draw it.
// A SpriteAsset holds the picture and its size in world units (pixels / pixelsPerUnit); it lives until the
// program ends, so a Sprite — a small value that content and game code pass around and copy — never dangles.
// A picture registered as a way to draw it is drawn when first asked for (mostly by a renderer about to draw
// it) or in the frames' spare time (platform/core/backlog.h), whichever comes first: a launch draws only the
// pictures its first frame shows. Textures are made from the pixels by each renderer when first drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/bitmap.h"

namespace platform {

class SpriteAsset {
public:
    SpriteAsset(std::string name, int width, int height, float pixelsPerUnit, std::uint32_t id,
                std::function<Bitmap()> draw);

    std::string name;
    int width;            // pixels
    int height;           // pixels
    float pixelsPerUnit;  // > 0
    std::uint32_t id;     // unique over the run; textures are cached by it

    // The picture, drawn first if it was not yet.
    [[nodiscard]] const Bitmap& Pixels() const;

private:
    mutable Bitmap pixels_;
    mutable std::function<Bitmap()> draw_;  // empty once the picture is drawn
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
    [[nodiscard]] int PixelWidth() const { return asset_ ? asset_->width : 0; }
    [[nodiscard]] int PixelHeight() const { return asset_ ? asset_->height : 0; }
    bool operator==(const Sprite&) const = default;

private:
    const SpriteAsset* asset_ = nullptr;
};

class SpriteRegistry {
public:
    // Registers pixels under a name; a name registered again points to the new pixels from then on (sprites
    // made earlier keep the old picture).
    static Sprite Register(std::string name, Bitmap pixels, float pixelsPerUnit = 100);
    // Registers the way to draw a picture of width × height pixels, drawn when first needed (see above).
    static Sprite Register(std::string name, int width, int height, float pixelsPerUnit,
                           std::function<Bitmap()> draw);
    // The sprite of that name, or no picture.
    [[nodiscard]] static Sprite Find(std::string_view name);
    [[nodiscard]] static bool Contains(std::string_view name);
    [[nodiscard]] static std::vector<std::string> Names();
    // A small plain white picture (registered as "white" on first use) for rectangles and untextured shapes.
    [[nodiscard]] static Sprite White();
};

}  // namespace platform
