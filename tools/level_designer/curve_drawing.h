// The picture of a difficulty curve (difficulty_curve.h), made of the interface's own images and labels so
// that the game's renderer draws it, on screen or headless into a PNG: the share of runs finished up the
// side (0 to 100 %), the levels along the foot, a pale band behind each breather, a line of dots in a colour
// of its own for each line of the curve, and a legend with each line's mean share over the ordinary levels.
// Drawn again from nothing each time: the old drawing is destroyed with its object.
#pragma once

#include <string>

#include "tools/level_designer/difficulty_curve.h"

namespace platform {
class Object;
class Scene;
}  // namespace platform

// Draws the curve as a child "Plot" of parent (a canvas or a full-canvas rectangle), replacing the one there.
// note: a line under the title (how the curve was played).
void DrawCurve(platform::Scene& scene, platform::Object& parent, const DifficultyCurve& curve,
               const std::string& note);
