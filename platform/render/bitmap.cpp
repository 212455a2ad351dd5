#include "platform/render/bitmap.h"

// The web build leaves the screenshots' library out: a page has no file to write them to.
#if !defined(__EMSCRIPTEN__)
#include <png.h>
#endif

#include <cassert>
#include <cmath>
#include <utility>

#include "platform/core/log.h"

namespace platform {

Rgba8 Rgba8::From(Color c) {
    // Rounded half away from zero as std::lround does, without its cost (every pixel of the painted art goes
    // through here at start-up); a float plus a half is exact in a double. Not a number is 0.
    auto byte = [](float v) {
        const float k = Clamp01(v) * 255.0f;
        return k > 0 ? static_cast<std::uint8_t>(static_cast<double>(k) + 0.5) : std::uint8_t{0};
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Bitmap::Bitmap(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    assert(width > 0 && height > 0);
}

void Bitmap::BleedEdges() {
    // Two passes reach the pixels a bilinear filter touches when scaling down by up to two. A pass reads the
    // picture as it was before the pass: its few changes wait in a list rather than in a copy of the picture.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::pair<std::size_t, Rgba8>> bled;
        const std::vector<std::uint8_t> near = NearColour();
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (!near[Index(x, y)]) continue;
                if (At(x, y).a != 0 || (pass > 0 && At(x, y) != Rgba8{})) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                        const Rgba8 p = At(nx, ny);
                        if (p.a == 0 && p.r == 0 && p.g == 0 && p.b == 0) continue;
                        r += p.r, g += p.g, b += p.b, ++n;
                    }
                }
                if (n > 0)
                    bled.emplace_back(
                        Index(x, y), Rgba8{static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                                           static_cast<std::uint8_t>(b / n), 0});
            }
        }
        for (const auto& [i, p] : bled) pixels_[i] = p;
    }
}

std::vector<std::uint8_t> Bitmap::NearColour() const {
    // Whether each pixel or one beside it holds anything: first along the rows, then across them.
    const std::size_t w = static_cast<std::size_t>(width_), n = pixels_.size();
    std::vector<std::uint8_t> along(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (pixels_[i] == Rgba8{}) continue;
        const std::size_t x = i % w;
        along[i] = 1;
        if (x > 0) along[i - 1] = 1;
        if (x + 1 < w) along[i + 1] = 1;
    }
    std::vector<std::uint8_t> near(along);
    for (std::size_t i = 0; i < n; ++i) {
        if (!along[i]) continue;
        if (i >= w) near[i - w] = 1;
        if (i + w < n) near[i + w] = 1;
    }
    return near;
}

#if defined(__EMSCRIPTEN__)

std::optional<std::string> EncodePng(const Bitmap&) {
    LogWarning("RENDER: no pictures in a browser");
    return std::nullopt;
}

#else

std::optional<std::string> EncodePng(const Bitmap& bitmap) {
    if (bitmap.Empty()) {
        LogWarning("RENDER: nothing to save in a picture");
        return std::nullopt;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.Width());
    image.height = static_cast<png_uint_32>(bitmap.Height());
    image.format = PNG_FORMAT_RGBA;
    // Room for the largest file the picture can make, cut to the one it made.
    std::string png(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
    png_alloc_size_t size = png.size();
    const bool ok = png_image_write_to_memory(&image, png.data(), &size, 0, bitmap.Data(), 0, nullptr) != 0;
    png.resize(ok ? size : 0);
    if (!ok) LogWarning(std::string("RENDER: cannot make a PNG: ") + image.message);
    png_image_free(&image);
    if (!ok) return std::nullopt;
    return png;
}

#endif

}  // namespace platform
