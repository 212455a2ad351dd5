// The game's three scenes, by the names they are registered and loaded under.
#pragma once

namespace scene_names {

inline constexpr const char* kMain = "Main";                    // gameplay with the menu overlay
inline constexpr const char* kSkinSelection = "SkinSelection";  // the skin shop
inline constexpr const char* kAttribution = "Attribution";      // the credits

}  // namespace scene_names
