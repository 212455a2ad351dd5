// Internal to platform/render (game and content never include it): the fonts of the DejaVu Sans family, found
// in the usual system font folders and opened on demand for each pixel size and style.
#pragma once

#include <SDL_ttf.h>

#include "platform/render/text_style.h"

namespace platform::internal {

// The font for a style at its pixel size, or nullptr (with one warning per run) when no font file is found.
TTF_Font* FontFor(const TextStyle& style);

}  // namespace platform::internal
