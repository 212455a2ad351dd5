// The raw side of the drawing benchmarks: an SDL texture made by hand from a sprite's pixels, as a program
// without our renderer would.
#pragma once

#include <SDL.h>

#include "platform/render/sprite.h"

namespace bench {

// A blended, linearly scaled ARGB texture of the bitmap; the caller destroys it.
SDL_Texture* RawTextureOf(SDL_Renderer* renderer, const platform::Bitmap& pixels);

}  // namespace bench
