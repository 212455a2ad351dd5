// Internal to platform/render (game and content never include it): the fonts of the DejaVu Sans family, found
// in the usual system font folders and opened on demand for each pixel size and style.
#pragma once

#include <SDL_ttf.h>

#include <string>

#include "platform/render/text_style.h"

namespace platform::internal {

// The font for a style at its pixel size, or nullptr (with one warning per run) when no font file is found.
TTF_Font* FontFor(const TextStyle& style);
// What set text looks like besides the game's own code: the font file of each style and the libraries that
// set text, by path, size and time of change, so that an update of any makes texts kept on disk stale.
std::string FontsIdentity();
// Opens the plain and bold faces, for the spare time after a first frame that set no text itself.
void OpenPlainAndBold();

}  // namespace platform::internal
