// The window's saved look: fullscreen or not, and its size in window points while it is not fullscreen. It is
// kept in the preferences store beside the game's keys ("fullscreen", "windowWidth", "windowHeight"), and the
// first window to open writes the defaults back. A saved size outside what a window can be is replaced by
// the default.
#pragma once

namespace platform {

struct WindowPrefs {
    bool fullscreen = false;
    int width = 0;  // window points
    int height = 0;
};

inline constexpr const char* kFullscreenKey = "fullscreen";      // int, 1 fullscreen, 0 windowed
inline constexpr const char* kWindowWidthKey = "windowWidth";    // int, window points
inline constexpr const char* kWindowHeightKey = "windowHeight";  // int, window points

// The saved look, or the defaults (windowed, defaultWidth × defaultHeight), which are then saved.
[[nodiscard]] WindowPrefs LoadWindowPrefs(int defaultWidth, int defaultHeight);
void SaveFullscreen(bool fullscreen);
void SaveWindowSize(int width, int height);

}  // namespace platform
