/*
 * Packs a bitmap's pixels row by row into 32-bit words, uploads them to a static SDL texture and
 * chooses its blend mode by whether any pixel was see-through.
 */
#include "support/raw_texture.h"

#include <vector>

namespace bench {

SDL_Texture* RawTextureOf(SDL_Renderer* renderer, const platform::Bitmap& b) {
    std::vector<Uint32> argb;
    argb.reserve(static_cast<std::size_t>(b.Width()) * static_cast<std::size_t>(b.Height()));
    bool opaque = true;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const platform::Rgba8 p = b.At(x, y);
            opaque = opaque && p.a == 255;
            // The format is defined on the word's value, not its byte order: opaque red is
            // 0xFFFF0000.
            argb.push_back(Uint32{p.a} << 24 | Uint32{p.r} << 16 | Uint32{p.g} << 8 | p.b);
        }
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       b.Width(), b.Height());
    // The pitch is in bytes, four to a pixel with no padding between rows.
    SDL_UpdateTexture(t, nullptr, argb.data(), b.Width() * 4);
    // An opaque picture (the sky) is copied, not blended.
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

}  // namespace bench
