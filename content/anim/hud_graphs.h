// State machines of the HUD: the end button's pulse, the star counter's three animations, the score popups'
// rise and the loading spinner.
#pragma once

#include <memory>

#include "platform/anim/animator_controller.h"

namespace content {

// Bool "IsAnimated": a gentle pulse while true.
std::shared_ptr<const platform::AnimatorController> NextButtonGraph();
// Triggers "AddStars" (a bounce that starts the count through the action "StartAnimationTimer"),
// "ShowStarCounter" and "BounceStarCounter".
std::shared_ptr<const platform::AnimatorController> StarCounterGraph();
// A pop in at its parent's place, a rise by `rise` canvas units and a shrink away, over a short life.
std::shared_ptr<const platform::AnimatorController> PopupGraph(float rise);
// The start hint's fingertip: slides from the middle to `reach` canvas units right, across to as far left and
// back, easing at each end, for ever.
std::shared_ptr<const platform::AnimatorController> SwipeHintGraph(float reach);
// Turns for ever.
std::shared_ptr<const platform::AnimatorController> SpinnerGraph();

}  // namespace content
