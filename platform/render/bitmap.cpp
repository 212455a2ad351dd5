#include "platform/render/bitmap.h"

#include <SDL.h>
// The web build leaves the screenshots' library out: a page has no file to write them to.
#if !defined(__EMSCRIPTEN__)
#include <SDL_image.h>
#endif

#include <cassert>
#include <cmath>

#include "platform/core/log.h"

namespace platform {

Rgba8 Rgba8::From(Color c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Bitmap::Bitmap(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    assert(width > 0 && height > 0);
}

void Bitmap::BleedEdges() {
    // Two passes reach the pixels a bilinear filter touches when scaling down by up to two.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Rgba8> next = pixels_;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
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
                    next[Index(x, y)] = {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                                         static_cast<std::uint8_t>(b / n), 0};
            }
        }
        pixels_ = std::move(next);
    }
}

bool SavePng(const Bitmap& bitmap, const std::string& path) {
    if (bitmap.Empty()) {
        LogWarning("RENDER: nothing to save in " + path);
        return false;
    }
#if defined(__EMSCRIPTEN__)
    LogWarning("RENDER: no screenshots in a browser (" + path + ")");
    return false;
#else
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                                           32, bitmap.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) LogWarning("RENDER: cannot write " + path + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
#endif
}

}  // namespace platform
