// The autopilot's choice of where the ball goes next, as a pure function over a snapshot of the level ahead.
//
// Steering moves the ball sideways one to one with the finger and without a speed limit, so the ball can be
// anywhere across the view by the time it meets the next piece; what matters is only where it is when it
// passes each piece. The planner follows the ball's fall (gravity, speed cap) a little way ahead, finds for
// every piece when the ball will be level with it and which x the ball's centre must then keep clear of (the
// piece's box swept by its own motion, widened by the ball and a margin), and picks the x that touches the
// least: best a clear fall past everything, else a landing on a plain brick top, and only as a last resort a
// bomb, a cannon or a hazard. Pieces the ball meets before it could move again weigh in full; later ones
// less and less, since there will be time to steer again before them. Among equal choices it keeps clear of
// the nearest piece and moves as little as it can.
#pragma once

#include "game/autopilot/level_snapshot.h"

struct LandingChoice {
    float x = 0;     // where to steer the ball's centre, within [minX, maxX] of the snapshot
    float risk = 0;  // 0: nothing in the way; else the weight of what the ball will touch there
};

// reactionSeconds: how long until a steer takes effect (the ball keeps its x until then); horizonSeconds: how
// far down the ball's fall the planner looks.
[[nodiscard]] LandingChoice PlanLanding(const LevelSnapshot& snapshot, float reactionSeconds,
                                        float horizonSeconds = 0.6f);
