#include "platform/render/trail_renderer.h"

#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/render/render_fixture.h"
#include "platform/render/render_world.h"

namespace platform::test {
namespace {

class TrailRendererTest : public RenderTest {
protected:
    void Frame(Object& o, Vec2 to, float dt = 0.1f) {
        scene.Clock().time += dt;
        o.SetPosition(to);
        scene.System<RenderWorld>().LateFrame(dt);
    }
};

TEST_F(TrailRendererTest, RecordsPointsAsItMovesAndLetsOldOnesGo) {
    Object& o = scene.CreateObject("Ball");
    auto& trail = o.AddComponent<TrailRenderer>();
    trail.time = 0.35f;
    trail.minVertexDistance = 0.5f;
    Frame(o, {0, 0});
    Frame(o, {0, -0.2f});  // too close to the last point
    EXPECT_EQ(trail.PointCount(), 1);
    Frame(o, {0, -1});
    Frame(o, {0, -2});
    EXPECT_EQ(trail.PointCount(), 3);
    for (int i = 0; i < 3; ++i) Frame(o, {0, -2});  // standing still: the older points age away
    EXPECT_EQ(trail.PointCount(), 1);
    trail.emitting = false;  // nothing new; the last point goes too
    Frame(o, {0, -5});
    EXPECT_EQ(trail.PointCount(), 0);

    trail.emitting = true;
    Frame(o, {0, -6});
    EXPECT_EQ(trail.PointCount(), 1);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0);
    // A copy starts with no points.
    Frame(o, {0, -7});
    Object& copy = scene.Instantiate(o, Vec3{});
    EXPECT_EQ(copy.GetComponent<TrailRenderer>()->PointCount(), 0);
}

TEST_F(TrailRendererTest, DrawsARibbonInItsGradientColour) {
    Camera& camera = MainCamera();
    camera.backgroundColor = {0, 0, 0, 1};
    Object& o = scene.CreateObject("Ball");
    auto& trail = o.AddComponent<TrailRenderer>();
    trail.startWidth = trail.endWidth = 0.5f;
    trail.time = 10;
    trail.colorGradient = Gradient(Color{0, 1, 0, 1}, Color{0, 1, 0, 1});
    Frame(o, {-2, 0});
    Frame(o, {2, 0});
    const Bitmap shot = DrawnWorld();
    EXPECT_GT(shot.At(270, 480).g, 200);     // on the ribbon
    EXPECT_EQ(shot.At(270, 480 - 60).g, 0);  // half a width above it is background
}

// The trail fades by its gradient's alpha, so the world behind shows through it, though the camera's
// background was an opaque fill just before. A tapering ribbon, as the ball's is: plain rectangles take
// another way through SDL that blends by itself.
TEST_F(TrailRendererTest, ItsGradientsAlphaLetsTheWorldBehindShowThrough) {
    Camera& camera = MainCamera();
    camera.backgroundColor = {1, 0, 0, 1};
    Object& o = scene.CreateObject("Ball");
    auto& trail = o.AddComponent<TrailRenderer>();
    trail.startWidth = 0.6f;
    trail.endWidth = 0.3f;
    trail.time = 10;
    trail.colorGradient = Gradient(Color{0, 1, 0, 0.5f}, Color{0, 1, 0, 0.5f});
    Frame(o, {-2, 0});
    Frame(o, {2, 0});
    const Rgba8 on = DrawnWorld().At(270, 480);
    EXPECT_NEAR(on.g, 128, 3);
    EXPECT_NEAR(on.r, 128, 3);
}

}  // namespace
}  // namespace platform::test
