/*
 * Reads and writes the window's look in the shared preferences store, checking sizes in both
 * directions and writing the accepted values back on each load.
 */
#include "platform/runtime/window_prefs.h"

#include "platform/storage/preferences.h"

namespace platform {
namespace {

constexpr int kSmallest = 90;  // the window's minimum width; heights follow the same rule
constexpr int kLargest = 16384;

int SavedSide(const char* key, int fallback) {
    auto& prefs = Preferences::Instance();
    const int saved = prefs.GetInt(key, fallback);
    // Each side is judged alone: a saved width of 50 with a fallback of 540 gives 540, while a
    // valid height is kept.
    const int side = saved >= kSmallest && saved <= kLargest ? saved : fallback;
    prefs.SetInt(key, side);
    return side;
}

}  // namespace

WindowPrefs LoadWindowPrefs(int defaultWidth, int defaultHeight) {
    auto& prefs = Preferences::Instance();
    WindowPrefs out;
    out.fullscreen = prefs.GetInt(kFullscreenKey, 0) > 0;
    prefs.SetInt(kFullscreenKey, out.fullscreen ? 1 : 0);
    out.width = SavedSide(kWindowWidthKey, defaultWidth);
    out.height = SavedSide(kWindowHeightKey, defaultHeight);
    return out;
}

void SaveFullscreen(bool fullscreen) {
    Preferences::Instance().SetInt(kFullscreenKey, fullscreen ? 1 : 0);
}

void SaveWindowSize(int width, int height) {
    // One bad side drops both, so the stored width and height still come from the same window.
    if (width < kSmallest || height < kSmallest || width > kLargest || height > kLargest) return;
    Preferences::Instance().SetInt(kWindowWidthKey, width);
    Preferences::Instance().SetInt(kWindowHeightKey, height);
}

}  // namespace platform
