#include "platform/runtime/display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/backlog.h"
#include "platform/core/log.h"
#include "platform/core/web_page.h"
#include "platform/input/window_events.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/render_target.h"
#include "platform/render/render_world.h"
#include "platform/render/screen.h"
#include "platform/runtime/notice.h"
#include "platform/runtime/window_prefs.h"
#include "platform/services/ad_overlay_view.h"
#include "platform/services/services.h"
#include "platform/storage/files.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kLongestFrame = 0.1;
constexpr float kBarShade = 0.6f;  // how far the letterbox bars are darkened from the view's background

}  // namespace

Display::Display() = default;
Display::~Display() = default;

bool Display::OpenWindow(const AppOptions& options, std::string& error) {
    // A size asked for on the command line wins over the one remembered from the last run.
    const bool sized = options.openWidth > 0 && options.openHeight > 0;
    WindowPrefs saved = LoadWindowPrefs(options.windowWidth, options.windowHeight);
    if (sized) saved = {false, options.openWidth, options.openHeight};
    target_ = RenderTarget::OpenWindow("Plummet", saved.width, saved.height, error);
    if (!target_) return false;
    windowed_ = true;
    if (saved.fullscreen) target_->SetFullscreen(true);
    // Pads open after the first frame, in its spare time (their subsystem loads the device libraries): a pad
    // plugged in already arrives as a "device added" event then, and nothing in a first frame reads one.
    backlog::Add([mappings = options.dataDir + "/gamecontrollerdb.txt"] {
        if (!OpenGamePads(mappings))
            LogWarning("INPUT: no game pad support here: " + std::string(SDL_GetError()));
    });
    RefreshScreen();
    return true;
}

void Display::SetTitle(const std::string& title) {
    if (target_) target_->SetTitle(title);
}

void Display::ToggleFullscreen() {
    // A page goes fullscreen through the browser, as the settings' switch asks it; a browser grants it only
    // on a touch or a key, so the choice is not restored on the next visit.
    if (web::InBrowser()) {
        web::SetFullscreen(!web::IsFullscreen());
        return;
    }
    target_->SetFullscreen(!target_->IsFullscreen());
    SaveFullscreen(target_->IsFullscreen());
}

void Display::RefreshScreen() {
    const Vec2 points = target_->WindowSize();
    Screen::SetWindowSize(static_cast<int>(points.x), static_cast<int>(points.y),
                          points.x > 0 ? static_cast<float>(target_->Width()) / points.x : 1);
}

bool Display::PumpEvents() {
    const WindowEvents events = PumpWindowEvents();
    if (events.toggleFullscreen) ToggleFullscreen();
    if (events.resized) RefreshScreen();
    FollowSize(events.resized);
    return !events.quit;
}

void Display::FollowSize(bool resized) {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // A fullscreen window's size is the screen's, not one to open at next time.
    if (resized && !target_->IsFullscreen()) {
        sizeUnsaved_ = true;
        unsavedSize_ = target_->WindowSize();
        resizedAt_ = now;
    }
    const double stood =
        static_cast<double>(now - resizedAt_) / static_cast<double>(SDL_GetPerformanceFrequency());
    if (sizeUnsaved_ && stood >= kSizeSettleSeconds) SaveUnsettledSize();
}

void Display::SaveUnsettledSize() {
    if (!sizeUnsaved_) return;
    sizeUnsaved_ = false;
    SaveWindowSize(static_cast<int>(unsavedSize_.x), static_cast<int>(unsavedSize_.y));
}

float Display::Pace() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (lastFrame_ == 0) {
        lastFrame_ = now;
        return static_cast<float>(kFrameSeconds);
    }
    double elapsed = static_cast<double>(now - lastFrame_) / frequency;
    // A browser paces the frames itself; a sleep there would only spin.
    if (elapsed < kFrameSeconds && !web::InBrowser()) {
        SDL_Delay(static_cast<Uint32>((kFrameSeconds - elapsed) * 1000.0));
        now = SDL_GetPerformanceCounter();
        elapsed = static_cast<double>(now - lastFrame_) / frequency;
    }
    lastFrame_ = now;
    return static_cast<float>(std::min(elapsed, kLongestFrame));
}

void Display::WaitForEvent(int milliseconds) const {
    // A browser's page must not block: its frames come from the page's own timer.
    if (windowed_ && !web::InBrowser()) SDL_WaitEventTimeout(nullptr, milliseconds);
}

void Display::Draw(Scene& scene, RenderTarget& target, bool withAdvert) {
    // The camera's background fills the picture; only bars around it, or no camera at all, need a clear.
    const ScreenRect picture = Screen::Viewport();
    const Vec2 window = Screen::WindowSize();
    const Camera* camera = Camera::Main(scene);
    const bool covered =
        camera && picture.x <= 0 && picture.y <= 0 && picture.width >= window.x && picture.height >= window.y;
    // Bars in a deep shade of the view's own background rather than black: the picture seems to go on.
    if (!covered)
        target.Clear(camera ? Lerp(camera->backgroundColor, {0, 0, 0, 1}, kBarShade) : Color{0, 0, 0, 1});
    DrawWorld(scene, target);
    DrawUi(scene, target);
    // The advert card covers everything, the game's interface included, except a pause screen.
    if (withAdvert) DrawAdOverlay(Services::Local().ads, target);
    if (notice_) notice_->Draw(target, withAdvert);
}

void Display::Show(Scene& scene, bool withAdvert) {
    if (!windowed_) return;
    Draw(scene, *target_, withAdvert);
    target_->Present();
}

bool Display::SaveScreenshot(Scene& scene, bool withAdvert, const std::string& path) {
    if (!target_) {
        const Vec2 size = Screen::WindowSize();
        target_ = RenderTarget::CreateSoftware(static_cast<int>(size.x), static_cast<int>(size.y));
        if (!target_) return false;
    }
    Draw(scene, *target_, withAdvert);
    const auto png = EncodePng(target_->ReadPixels());
    return png && WriteFileInPlace(path, *png);
}

}  // namespace platform
