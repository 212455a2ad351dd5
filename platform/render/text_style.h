// How text is set: its size in drawable pixels, its face (DejaVu Sans, bold and italic) and its alignment in
// the box it is drawn in. MeasureText gives the size a line of text takes, for carets and layout;
// FittedPixelSize shrinks a line into a width.
#pragma once

#include <string_view>

#include "platform/core/math.h"

namespace platform {

enum class HorizontalAlign { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlign { Top = 0, Middle = 1, Bottom = 2 };

struct TextStyle {
    float pixelSize = 16;  // the font's size (its em) in drawable pixels
    bool bold = false;
    bool italic = false;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;  // break lines at the box's width (lines always break at '\n')
};

// Width and height in drawable pixels of text set on one line; 0 × 0 when no font could be found.
[[nodiscard]] Vec2 MeasureText(std::string_view text, const TextStyle& style);
// The style's pixel size, or a smaller one at which the text set on one line is at most width wide.
[[nodiscard]] float FittedPixelSize(std::string_view text, const TextStyle& style, float width);

}  // namespace platform
