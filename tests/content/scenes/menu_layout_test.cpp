/*
 * Opens the gameplay scene, forces the hidden menu panels on and checks in four window sizes that
 * no menu element overlaps the start pad, the banner, a fixed part of the screen or another menu
 * element. OnScreen takes canvas corners and StartPad takes world bounds, and both end as
 * rectangles in window points, so Overlap can compare them with the banner's. The window size is
 * shared by the whole process, so TearDown puts it back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game_scene_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/ad_overlay_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::ScreenRect;

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    // The rectangles must cross by more than this on both axes to count. With a from x = 0 to 100
    // and b starting at 99.6, 99.6 + 0.5 is not below 100, so they only touch.
    constexpr float kTouching = 0.5f;  // window points: sharing an edge is not overlapping
    return a.x + kTouching < b.x + b.width && b.x + kTouching < a.x + a.width &&
           a.y + kTouching < b.y + b.height && b.y + kTouching < a.y + a.height;
}

// Takes two opposite corners in either order. The minimum and the absolute differences keep the
// size positive even when y runs the other way on screen than in the world.
ScreenRect Around(platform::Vec2 a, platform::Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

// Every part of the menu a player can press or read, shown at once, against the title, the hint, the HUD, the
// ball's start pad and the banner strip, in the window shapes a player may give the game.
class MenuLayoutTest : public testing_support::GameSceneTest {
protected:
    void TearDown() override {
        platform::Screen::Configure(540, 960);
        GameSceneTest::TearDown();
    }

    ScreenRect OnScreen(const char* path) const {
        platform::Object* o = Scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        const auto* canvas = Scene().FindComponent<platform::Canvas>();
        // Corners 0 and 2 are used as a diagonal, which is enough for a rectangle that is not
        // rotated.
        const auto corners = o->GetComponent<platform::RectTransform>()->WorldCorners();
        return Around(canvas->WorldToScreen(corners[0]), canvas->WorldToScreen(corners[2]));
    }
    ScreenRect StartPad() const {
        const auto* camera = platform::Camera::Main(Scene());
        const platform::Bounds b =
            Scene().Find("StartPad")->GetComponent<platform::SpriteRenderer>()->Bounds();
        return Around(camera->WorldToScreen({b.min.x, b.min.y, 0}),
                      camera->WorldToScreen({b.max.x, b.max.y, 0}));
    }
};

TEST_F(MenuLayoutTest, NothingOfTheMenuCoversThePadTheTitleTheHudOrTheBanner) {
    Open("Main");
    for (const char* shown : {"Canvas/Menu/Settings", "Canvas/Menu/Tutorial", "Canvas/Menu/LoadingAnimation"})
        Scene().Find(shown)->SetActive(true);

    const std::vector<const char*> menu = {"Canvas/Menu/SettingsButton", "Canvas/Menu/Settings",
                                           "Canvas/Menu/LevelNum",       "Canvas/Menu/LoadLevelButton",
                                           "Canvas/Menu/Tutorial",       "Canvas/Menu/LoadingAnimation",
                                           "Canvas/Menu/SkinSceneButton"};
    const std::vector<const char*> kept = {
        "Canvas/Menu/Title", "Canvas/Menu/Hint",   "Canvas/Menu/Arrows",        "Canvas/Score",
        "Canvas/BestScore",  "Canvas/ProgressBar", "Canvas/CurrentLevelCircle", "Canvas/NextLevelCircle",
        "Canvas/StarCounter"};
    for (const auto& [w, h] :
         {std::pair{540, 960}, std::pair{390, 844}, std::pair{1280, 720}, std::pair{400, 1200}}) {
        // No frame runs between the resize and the measurements, so the positions must follow the
        // new size as soon as they are read.
        platform::Screen::SetWindowSize(w, h);
        const std::string shape = std::to_string(w) + "x" + std::to_string(h);
        const ScreenRect banner =
            platform::LayOutBanner(platform::Screen::WindowSize(), platform::BannerPosition::BottomCenter);
        for (std::size_t i = 0; i < menu.size(); ++i) {
            const ScreenRect r = OnScreen(menu[i]);
            EXPECT_FALSE(Overlap(r, StartPad())) << menu[i] << " " << shape;
            EXPECT_FALSE(Overlap(r, banner)) << menu[i] << " " << shape;
            for (const char* other : kept)
                EXPECT_FALSE(Overlap(r, OnScreen(other))) << menu[i] << " / " << other;
            // Starting at i + 1 compares each pair once and no element with itself: seven elements
            // give 21 pairs per window size.
            for (std::size_t j = i + 1; j < menu.size(); ++j)
                EXPECT_FALSE(Overlap(r, OnScreen(menu[j]))) << menu[i] << " / " << menu[j];
        }
    }
}

}  // namespace
