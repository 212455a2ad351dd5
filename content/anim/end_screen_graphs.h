// State machines of the end of a run. Both read the bools "Completed" and "Failed" that EndScreen sets and
// share one timing: a completion brings the end screen in at once; a death first plays its beat (the burst,
// the shake, the ball's fling and spin) and only then lets the screen in; both bools false hide it again.
#pragma once

#include <memory>

#include "platform/anim/animator_controller.h"

namespace content {

// Seconds a death plays out before its end screen slides in.
inline constexpr float kDeathBeatSeconds = 0.9f;

// Moves its object (the end screen's panel, canvas units) up from below the screen and settles it at (0, 0).
std::shared_ptr<const platform::AnimatorController> EndPanelGraph();
// Tints its sprite from clear to `dim` (the colour over the level while the end screen shows).
std::shared_ptr<const platform::AnimatorController> EndDimGraph(platform::Color dim);

}  // namespace content
