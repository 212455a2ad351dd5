// The game's sounds, synthesised by the game (no recorded audio in the repository) and registered with the
// platform under the names below, which scenes give their sound sources.
#pragma once

namespace content::sound {

inline constexpr const char* kPop = "pop";              // the ball lands on a brick
inline constexpr const char* kCrumple = "crumple";      // a breakable brick crumbles
inline constexpr const char* kCreak = "creak";          // a hinge gives way
inline constexpr const char* kExplosion = "explosion";  // a bomb, or a brick smashed by an invincible ball
inline constexpr const char* kFuse = "fuse";            // a bomb's fuse burns down
inline constexpr const char* kCannon = "cannon";        // a side cannon fires
inline constexpr const char* kConfetti = "confetti";    // a confetti shot at the end of a level
inline constexpr const char* kPartyHorn = "partyHorn";  // the level-completion fanfare
inline constexpr const char* kDeath = "death";          // the ball dies
inline constexpr const char* kPickup = "pickup";        // a star or a power-up is taken
inline constexpr const char* kClick = "click";          // a button press
inline constexpr const char* kRevive = "revive";        // the ball is back after a second chance
inline constexpr const char* kPurchase = "purchase";    // a skin is bought
inline constexpr const char* kWear = "wear";            // a skin is put on

// Registers every sound, each made when first played or in the frames' spare time (about a tenth of a second
// of work in all). Call once at start-up, before the first scene plays a sound; calling again replaces the
// clips with identical ones.
void RegisterSounds();

}  // namespace content::sound
