// The animated star of the "Showcase" demo scene: it bobs and wobbles while idle, and a tap on it (or the
// action "Click" sent to its object) makes it pop with a chime and turn golden, or back, by its state
// machine.
#pragma once

namespace platform {
class Scene;
}

namespace content {

// Adds the object "AnimatedStar" at the world origin; move it freely (its animation moves only its children).
// Uses the sprites "star" and "particle_soft" and the sound "pickup" when they are registered.
void AddShowcaseAnimation(platform::Scene& scene);

}  // namespace content
