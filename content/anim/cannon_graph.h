// The side cannon's state machine. It flips the cannon's own sprite through the frames of its aim (at rest,
// the shot with its flash, the recoil; see cannon_art.cpp) and sends the action "Fire" at the shot.
#pragma once

#include <memory>

#include "platform/anim/animator_controller.h"

namespace content {

// Triggers "Fire" (straight, the "cannon" frames) and "Fire45" (the "cannon_45" frames). Between shots the
// cannon waits in "Idle", showing the aim of its last shot.
std::shared_ptr<const platform::AnimatorController> CannonGraph();

}  // namespace content
