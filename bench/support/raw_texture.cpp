/*
 * Turns a bitmap into a static SDL texture, tinting each pixel on the processor once so that
 * drawing needs no colour modulation.
 */
#include "support/raw_texture.h"

#include <vector>

namespace bench {

SDL_Texture* RawTextureOf(SDL_Renderer* renderer, const platform::Bitmap& b, SDL_Color tint) {
    std::vector<Uint32> argb;
    argb.reserve(static_cast<std::size_t>(b.Width()) * static_cast<std::size_t>(b.Height()));
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const platform::Rgba8 p = b.At(x, y);
            // Integer division rounds down: 200 under a tint of 128 gives 100, while 255 leaves a
            // channel unchanged. The tint's alpha is not used.
            const Uint32 r = p.r * tint.r / 255u, g = p.g * tint.g / 255u, bl = p.b * tint.b / 255u;
            argb.push_back(Uint32{p.a} << 24 | r << 16 | g << 8 | bl);
        }
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       b.Width(), b.Height());
    // The rows are packed without padding, so the pitch is four bytes per pixel.
    SDL_UpdateTexture(t, nullptr, argb.data(), b.Width() * 4);
    // An opaque picture (the sky) is copied, not blended.
    SDL_SetTextureBlendMode(t, IsOpaque(b) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Stops at the first pixel that is not fully opaque; an empty bitmap counts as opaque.
bool IsOpaque(const platform::Bitmap& b) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.At(x, y).a != 255) return false;
    return true;
}

}  // namespace bench
