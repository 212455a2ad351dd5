/*
 * Checks how a camera converts between window points and world units, which camera counts as the
 * main one, and how design points land in a window of another shape. The window size lives in
 * Screen, outside any scene, so a test sets it before it asks for a viewport or a conversion. The
 * conversions rest on one rule: orthographicSize is half the picture's height in world units, and
 * half its width is 9/16 of that.
 */
#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/render/render_fixture.h"
#include "platform/render/render_world.h"

namespace platform::test {
namespace {

class CameraTest : public RenderTest {};

TEST_F(CameraTest, ScreenAndWorldRoundTripForWindowSizesCameraPlacesAndRolls) {
    struct Case {
        int windowW, windowH;  // pillarboxed when wider than 9:16, letterboxed when taller
        Vec3 position;
        float size;
        float roll;
    };
    const Case cases[] = {
        {540, 960, {0, 0, -10}, 5, 0},  {1080, 1920, {2, -30, -10}, 5, 0},
        {800, 600, {0, 0, -10}, 3, 0},  {400, 1000, {-1, 4, -10}, 8, 0},
        {540, 960, {1, 1, -10}, 5, 15}, {700, 700, {0, -12, -10}, 2.5f, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.windowW << "x" << c.windowH << " size " << c.size << " roll " << c.roll);
        Screen::SetWindowSize(c.windowW, c.windowH);
        Scene local("Local");
        Object& o = local.CreateObject("Camera");
        o.SetPosition(c.position);
        o.SetRotation(c.roll);
        Camera& camera = o.AddComponent<Camera>();
        camera.orthographicSize = c.size;

        const ScreenRect v = Screen::Viewport();
        // The portrait shape in whole points: to within half a point of it.
        EXPECT_NEAR(v.width, v.height * 540.0f / 960.0f, 0.5f);
        // The viewport's height covers twice size units, so half a point is size / height: at size
        // 3 in an 800 × 600 window, 3 / 600 = 0.005. The right edge below needs this slack because
        // the viewport's width is in whole points while HalfWidth keeps the exact ratio.
        const float halfPoint = c.size / v.height;  // world units
        EXPECT_NEAR(camera.HalfWidth(), c.size * 0.5625f, 1e-5f);
        const Vec3 centre = camera.ScreenToWorld(v.Center());
        EXPECT_NEAR(centre.x, c.position.x, 1e-3f);
        EXPECT_NEAR(centre.y, c.position.y, 1e-3f);
        EXPECT_EQ(centre.z, 0);
        // Offsets from the camera, not all inside the picture: at size 5 the view reaches 2.8125
        // units sideways and 5 up, so (-4, 7) lies outside and must still come back.
        for (Vec2 p : {Vec2{1.5f, -2}, Vec2{-4, 7}, Vec2{0.25f, 0.5f}}) {
            const Vec3 world{c.position.x + p.x, c.position.y + p.y, 0};
            const Vec3 back = camera.ScreenToWorld(camera.WorldToScreen(world));
            EXPECT_NEAR(back.x, world.x, 1e-3f);
            EXPECT_NEAR(back.y, world.y, 1e-3f);
        }
        // With a roll the top middle is no longer straight above the camera.
        if (c.roll == 0) {
            // The top middle of the picture area is size units above the camera; the right edge W to the
            // right.
            const Vec3 top = camera.ScreenToWorld({v.Center().x, v.y});
            EXPECT_NEAR(top.y, c.position.y + c.size, 1e-3f);
            const Vec3 right = camera.ScreenToWorld({v.x + v.width, v.Center().y});
            EXPECT_NEAR(right.x, c.position.x + camera.HalfWidth(), halfPoint + 1e-3f);
            EXPECT_EQ(camera.PixelWidth(), static_cast<int>(std::lround(v.width)));
        }
    }
}

TEST_F(CameraTest, WorldYUpIsScreenYDown) {
    Camera& camera = MainCamera();
    const Vec2 above = camera.WorldToScreen({0, 1, 0});
    const Vec2 right = camera.WorldToScreen({1, 0, 0});
    EXPECT_NEAR(above.y, 480 - 96, 1e-3f);  // 960 points for 10 units
    EXPECT_NEAR(right.x, 270 + 96, 1e-3f);
}

TEST_F(CameraTest, MainCameraIsTheTaggedOneElseTheFirstEnabled) {
    EXPECT_EQ(Camera::Main(scene), nullptr);
    Object& first = scene.CreateObject("First");
    Camera& plain = first.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene), &plain);
    // Added second, so it can win only by its tag, not by order.
    Camera& tagged = MainCamera();
    EXPECT_EQ(Camera::Main(scene), &tagged);
    tagged.GetObject().SetActive(false);
    EXPECT_EQ(Camera::Main(scene), &plain);
}

TEST_F(CameraTest, LetterboxedDesignPointsMapIntoThePictureArea) {
    Screen::SetWindowSize(1080, 960);  // twice as wide as the picture: bars of 270 at each side
    EXPECT_EQ(Screen::DesignToWindow({0, 0}), (Vec2{270, 0}));
    // The height fits at scale 1, so x is only shifted by the bar: 270 + 540 = 810.
    EXPECT_EQ(Screen::DesignToWindow({540, 960}), (Vec2{810, 960}));
}

}  // namespace
}  // namespace platform::test
