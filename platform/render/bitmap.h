// Bitmap: a picture in memory, 8-bit RGBA with straight (not premultiplied) alpha, rows top to bottom.
// Sprites are painted into bitmaps (or read back from the picture cache); screenshots are read back into one
// and saved as PNG.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace platform {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Rgba8&) const = default;
    // Channels clamped to 0..1 and rounded.
    static Rgba8 From(Color c);
};

class Bitmap {
public:
    Bitmap() = default;
    // Transparent black, width × height pixels.
    Bitmap(int width, int height);

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] bool Empty() const { return pixels_.empty(); }
    [[nodiscard]] Rgba8 At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Rgba8 p) { pixels_[Index(x, y)] = p; }
    [[nodiscard]] const Rgba8* Data() const { return pixels_.data(); }
    [[nodiscard]] Rgba8* Data() { return pixels_.data(); }

    // Gives fully transparent pixels the colour of their visible neighbours, so that filtering while scaling
    // does not pull dark fringes in from the transparent black around a shape.
    void BleedEdges();

private:
    // Per pixel, whether it or one of its eight neighbours is not transparent black.
    [[nodiscard]] std::vector<std::uint8_t> NearColour() const;
    [[nodiscard]] std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

// The bitmap as the bytes of a PNG file; nullopt (with a warning) when it cannot be made.
[[nodiscard]] std::optional<std::string> EncodePng(const Bitmap& bitmap);

}  // namespace platform
