// The raw side of the drawing benchmarks: an SDL texture made by hand from a sprite's pixels, as a program
// without our renderer would, with a tint's colour baked in as the engine's software target does (SDL's
// software renderer is slow at tinting rotated pictures; alpha stays a modulation at draw).
#pragma once

#include <SDL.h>

#include "platform/render/sprite.h"

namespace bench {

// A linearly scaled ARGB texture of the bitmap, its colour multiplied by the tint's; blended unless every
// pixel is opaque. The caller destroys it.
SDL_Texture* RawTextureOf(SDL_Renderer* renderer, const platform::Bitmap& pixels,
                          SDL_Color tint = {255, 255, 255, 255});

[[nodiscard]] bool IsOpaque(const platform::Bitmap& pixels);

}  // namespace bench
