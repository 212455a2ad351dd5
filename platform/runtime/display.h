// Display: the picture side of the app. Windowed, it owns the window and its renderer, reads the window's
// events and paces the frames (vsync where the driver gives it, and a sleep to about 60 frames a second
// either way), and switches fullscreen (F11, Alt+Enter), remembering it and the window's size in the
// preferences store (window_prefs.h). A live resize reports a new size every frame, so a size is saved once
// it has stood for kSizeSettleSeconds (or when the run ends), not at every frame of the drag; headless, it
// draws only when a screenshot is asked for, on an off-screen software surface of the design size. Drawing a
// scene is the world through its main camera, then its canvases.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/options.h"

namespace platform {

class Notice;
class RenderTarget;
class Scene;

class Display {
public:
    // How long a window's new size must stand before it is saved.
    static constexpr double kSizeSettleSeconds = 0.5;

    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Opens the window; false, with the reason in error, when it cannot.
    bool OpenWindow(const AppOptions& options, std::string& error);
    [[nodiscard]] bool HasWindow() const { return windowed_; }
    // Reads the window's events into Input and acts on those for the window itself (fullscreen, size, both
    // saved); false once the window was closed.
    bool PumpEvents();
    // Saves a size the window has not yet settled at: the run is ending.
    void SaveUnsettledSize();
    // Switches between fullscreen and a window, and saves the choice.
    void ToggleFullscreen();
    void SetTitle(const std::string& title);
    // Sleeps out the rest of the frame's 1/60 s and returns the seconds since the previous frame began
    // (1/60 for the first frame, at most 0.1 after a hitch).
    float Pace();
    // Sleeps until the window has an event waiting or milliseconds have passed: a paused game has nothing
    // new to draw until something happens. No wait in a browser.
    void WaitForEvent(int milliseconds) const;
    // Draws the scene into the window and shows it; a showing advert's card on top unless withAdvert is
    // false (a pause screen is showing).
    void Show(Scene& scene, bool withAdvert);
    // The notice drawn over every picture from now on (owned by the caller; nullptr for none).
    void SetNotice(const Notice* notice) { notice_ = notice; }
    // Draws the scene as Show does and writes it as a PNG; false (with a warning) when it cannot.
    bool SaveScreenshot(Scene& scene, bool withAdvert, const std::string& path);

private:
    void Draw(Scene& scene, RenderTarget& target, bool withAdvert);
    void RefreshScreen();
    // Notes a new windowed size, and saves the one noted once it has stood long enough.
    void FollowSize(bool resized);

    std::unique_ptr<RenderTarget> target_;
    const Notice* notice_ = nullptr;
    bool windowed_ = false;
    std::uint64_t lastFrame_ = 0;
    bool sizeUnsaved_ = false;
    Vec2 unsavedSize_;             // window points
    std::uint64_t resizedAt_ = 0;  // performance counter
};

}  // namespace platform
