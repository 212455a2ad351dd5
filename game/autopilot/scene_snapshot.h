// Reads the level ahead out of a running "Main" scene the way the ball's own components see it: bricks by
// the tag "Brick" (bombs by their BlowUp), hazards by the tag "Death", any other solid collider as something
// the ball would rest on, the view through the main camera and the ball through its Player. A brick counts
// whether its collider is on or not (a ghost brick comes back). Only pieces near the ball's path are taken:
// from a little above the ball down to as far as it can fall before the planner's horizon. Every piece's
// shape is a box, so only the objects holding a box collider are looked at, and of those only the ones that
// may be in that stretch, kept between frames by the caller (piece_index.h).
#pragma once

#include <optional>

#include "game/autopilot/level_snapshot.h"
#include "game/autopilot/piece_index.h"
#include "platform/physics/box_collider.h"

class Player;

// World units above and below the ball that are looked at.
inline constexpr float kLookAboveBall = 3;   // rising pieces, a bounce
inline constexpr float kLookBelowBall = 32;  // the fastest fall over the planner's horizon, and some

// Nothing when the scene has no main camera or the ball lacks its parts. The obstacles are in the objects'
// creation order.
[[nodiscard]] std::optional<LevelSnapshot> ReadSnapshot(const platform::Scene& scene, const Player& ball,
                                                        PieceIndex& pieces);
// A single reading: every object of the scene is looked at once.
[[nodiscard]] std::optional<LevelSnapshot> ReadSnapshot(const platform::Scene& scene, const Player& ball);
