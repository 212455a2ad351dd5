// Animator graphs of the level's pieces: the bomb's fuse and the blast it leaves.
#pragma once

#include <memory>

#include "platform/anim/animator_controller.h"

namespace content {

// Seconds from the first touch of a bomb to its explosion: long enough to bounce clear.
inline constexpr float kFuseSeconds = 1.0f;
// Seconds the blast of a bomb stays a hazard.
inline constexpr float kBlastHazardSeconds = 0.3f;

// "Idle" until the trigger "SetFuse", then "Fuse": the child "Fuse" shows (its fizz plays as it does), swells
// and blinks ever faster, and at the end the action "Explode" goes to the bomb.
std::shared_ptr<const platform::AnimatorController> BombGraph();
// One state: the fireball "Fireball" bursts and fades, the "Flash" flares, and the hazard "Blast" is switched
// off after kBlastHazardSeconds.
std::shared_ptr<const platform::AnimatorController> BombExplosionGraph();

}  // namespace content
