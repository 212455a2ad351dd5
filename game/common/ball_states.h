// The vocabulary of the ball's animation state machine: the names of its states, which the code asks for with
// Player::IsIn instead of keeping a mode of its own, and of the parameters the code sets. The graph itself is
// content; these are the names it must use. The tags are those of the things the ball tells apart.
#pragma once

namespace ball_states {

inline constexpr const char* kLevelGeneration = "LevelGeneration";
inline constexpr const char* kWaitingForLevelGeneration = "WaitingForLevelGeneration";
inline constexpr const char* kMenu = "Menu";
inline constexpr const char* kNormalFalling = "NormalFalling";
inline constexpr const char* kBouncing = "Bouncing";
inline constexpr const char* kInvincible = "Invincible";
inline constexpr const char* kPowerUpFireFalling = "PowerUpFireFalling";
inline constexpr const char* kDeath = "Death";
inline constexpr const char* kWin = "Win";

}  // namespace ball_states

namespace ball_params {

inline constexpr const char* kLevelGenerated = "LevelGenerated";      // bool, set once the level is built
inline constexpr const char* kBounce = "Bounce";                      // trigger, every bounce
inline constexpr const char* kInvincible = "Invincible";              // trigger, start of an invincible phase
inline constexpr const char* kPowerUpFireBegin = "PowerUpFireBegin";  // trigger, a fire power-up is taken
inline constexpr const char* kDie = "Die";                            // trigger, death
inline constexpr const char* kRestart = "Restart";                    // trigger, second chance
inline constexpr const char* kWin = "Win";                            // bool, the finish line is reached
inline constexpr const char* kSpriteBounce = "SpriteBounce";          // trigger of the drawn ball's own graph

}  // namespace ball_params

namespace ball_tags {

inline constexpr const char* kPlayer = "Player";                 // the ball itself
inline constexpr const char* kBrick = "Brick";                   // bricks the ball bounces on
inline constexpr const char* kDeath = "Death";                   // hazards
inline constexpr const char* kLevelComplete = "LEVEL COMPLETE";  // the finish line
inline constexpr const char* kPowerUp = "Power Up";              // power-up pickups

}  // namespace ball_tags
