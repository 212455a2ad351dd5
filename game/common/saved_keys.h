// The keys of the saved game state in the preferences store. Each value is read where it is needed and
// written when it changes; these names are the one place they are spelled.
#pragma once

namespace saved_keys {

inline constexpr const char* kCurrentLevel = "currentLevel";    // int, the level being played; 1 first
inline constexpr const char* kHighScore = "highScore";          // int, the best completed score
inline constexpr const char* kNumStars = "numStars";            // int, the star balance
inline constexpr const char* kSkin = "skin";                    // string, the worn skin's name
inline constexpr const char* kUnlockedSkins = "unlockedSkins";  // string, owned skin names joined by ";"
inline constexpr const char* kTutorialPerformed = "tutorialPerformed";  // int; only its presence counts
inline constexpr const char* kSoundEnabled = "soundEnabled";            // int, greater than 0 means on

}  // namespace saved_keys
