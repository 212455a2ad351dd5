// Reads the level ahead out of a running "Main" scene the way the ball's own components see it: bricks by
// the tag "Brick" (bombs by their BlowUp), hazards by the tag "Death", any other solid collider as something
// the ball would rest on, the view through the main camera and the ball through its Player. A brick counts
// whether its collider is on or not (a ghost brick comes back). Only pieces near the ball's path are taken:
// from a little above the ball down to as far as it can fall before the planner's horizon.
#pragma once

#include <optional>

#include "game/autopilot/level_snapshot.h"

class Player;

namespace platform {
class Scene;
}

// Nothing when the scene has no main camera or the ball lacks its parts.
[[nodiscard]] std::optional<LevelSnapshot> ReadSnapshot(const platform::Scene& scene, const Player& ball);
