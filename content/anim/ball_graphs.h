// The ball's two state machines: the ball's own (the ball states the game code asks for by name) and the one
// of its drawn child "PlayerSprite" (a squash on every bounce).
#pragma once

#include <memory>

#include "platform/anim/animator_controller.h"

namespace content {

// WaitingForLevelGeneration → (LevelGenerated) → Menu, a pad bounce away from NormalFalling and Bouncing;
// Invincible and PowerUpFireFalling by their triggers; Death by "Die" until "Restart"; Win by its bool.
// PowerUpFireFalling switches on the ball's child kFireChild (its flames); every other state switches it off.
inline constexpr const char* kFireChild = "Fire";
std::shared_ptr<const platform::AnimatorController> BallGraph();
// Idle, and a short squash on the trigger "SpriteBounce".
std::shared_ptr<const platform::AnimatorController> BallSpriteGraph();

}  // namespace content
