// Breaks a text into the lines it takes at a width, at its spaces, measured in the font it is set in: for a
// layout that stacks lines and must know how many there are before drawing them. A word wider than the
// width has a line of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/text_style.h"

namespace platform {

// The lines of text, each at most width wide in style (pixels, as MeasureText); none for an empty text.
[[nodiscard]] std::vector<std::string> BreakLines(std::string_view text, const TextStyle& style, float width);

}  // namespace platform
