// The one-time tutorial that leads a player to buy the skin "red": the menu prompts towards the shop and the
// shop points at the slot while it is due. It is due from level 2 with 10 saved stars until "red" is bought
// (which saves "tutorialPerformed"), and only while "red" can be bought: a save that owns or wears it already
// would hold the ball for a purchase the shop cannot make.
#pragma once

namespace shop_tutorial {

inline constexpr const char* kSkinName = "red";
inline constexpr int kFromLevel = 2;
inline constexpr int kStars = 10;

// "tutorialPerformed" is absent, the saved "currentLevel" and "numStars" exist and reach the thresholds, and
// CanBuyRed; it only reads.
[[nodiscard]] bool Due();
// "red" is neither among the saved "unlockedSkins" nor the saved "skin".
[[nodiscard]] bool CanBuyRed();

}  // namespace shop_tutorial
