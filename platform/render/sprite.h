// Sprites: named pictures that content registers here, each either drawn already or as the way to draw it.
// A SpriteAsset holds the picture and its size in world units (pixels / pixelsPerUnit); it lives until the
// program ends, so a Sprite — a small value that content and game code pass around and copy — never dangles.
// A picture registered as a way to draw it is drawn when first asked for (mostly by a renderer about to draw
// it) or in the frames' spare time (platform/core/backlog.h), whichever comes first: a launch draws only the
// pictures its first frame shows. Textures are made from the pixels by each renderer when first drawn; a
// renderer that keeps the picture on the graphics card lets the pixels go then (a picture that can be drawn
// again only), and the spare time does not draw again what was drawn once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/bitmap.h"

namespace platform {

class SpriteAsset {
public:
    // A picture drawn when first asked for, by draw (which must give width × height pixels).
    SpriteAsset(std::string name, int width, int height, float pixelsPerUnit, std::uint32_t id,
                std::function<Bitmap()> draw);
    // A picture given as it is: it is never let go.
    SpriteAsset(std::string name, Bitmap pixels, float pixelsPerUnit, std::uint32_t id);

    std::string name;
    int width;            // pixels
    int height;           // pixels
    float pixelsPerUnit;  // > 0
    std::uint32_t id;     // unique over the run; textures are cached by it

    // The picture, drawn first if it is not at hand: never drawn yet, or let go since.
    [[nodiscard]] const Bitmap& Pixels() const;
    // Lets the picture go, for a renderer that keeps it as a texture of its own; a picture that can be drawn
    // again only. The next Pixels draws it again.
    void ReleasePixels() const;
    // Whether the picture was ever drawn (or given).
    [[nodiscard]] bool Drawn() const { return drawn_; }

private:
    mutable Bitmap pixels_;
    std::function<Bitmap()> draw_;  // empty for a picture given as it is
    mutable bool drawn_ = false;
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
    // A large picture may give slice too: a piece of the drawing for the spare time, true while more is
    // left, so that no frame pays for the whole; draw then finishes what the slices began.
    static Sprite Register(std::string name, int width, int height, float pixelsPerUnit,
                           std::function<Bitmap()> draw, std::function<bool()> slice = nullptr);
    // The sprite of that name, or no picture.
    [[nodiscard]] static Sprite Find(std::string_view name);
    [[nodiscard]] static bool Contains(std::string_view name);
    [[nodiscard]] static std::vector<std::string> Names();
    // A small plain white picture (registered as "white" on first use) for rectangles and untextured shapes.
    [[nodiscard]] static Sprite White();

private:
    static Sprite Keep(std::unique_ptr<SpriteAsset> asset);
};

}  // namespace platform
