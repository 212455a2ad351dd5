#include "game/pieces/self_destruct_out_of_bounds.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "support/scene_fixture.h"

namespace {

using Axis = SelfDestructOutOfBounds::Axis;
using Side = SelfDestructOutOfBounds::Bounds;
using Rect = SelfDestructOutOfBounds::Rect;

// A 10 × 10 view around the origin.
constexpr Rect kView{-5, -5, 10, 10};

struct Case {
    const char* name;
    Rect object;
    Axis axis;
    Side side;
    bool removed;
};

const Case kCases[] = {
    {"inside, both", {0, 0, 1, 1}, Axis::Both, Side::Either, false},
    {"inside, x", {0, 0, 1, 1}, Axis::X, Side::Either, false},
    {"partly inside stays", {4.5f, 0, 1, 1}, Axis::Both, Side::Either, false},
    // Right edge exactly on the view's left border: touching is not overlapping, yet the edge lies in the
    // span.
    {"touching left border, both", {-6, 0, 1, 1}, Axis::Both, Side::Either, true},
    {"touching left border, x", {-6, 0, 1, 1}, Axis::X, Side::Either, false},
    {"touching left border, y", {-6, 0, 1, 1}, Axis::Y, Side::Either, false},
    {"above, y greater", {0, 6, 1, 1}, Axis::Y, Side::GreatherThan, true},
    {"above, y less", {0, 6, 1, 1}, Axis::Y, Side::LessThan, false},
    {"above, x never", {0, 6, 1, 1}, Axis::X, Side::Either, false},
    {"above, both greater", {0, 6, 1, 1}, Axis::Both, Side::GreatherThan, true},
    {"below, y greater", {0, -7, 1, 1}, Axis::Y, Side::GreatherThan, false},
    {"below, y less", {0, -7, 1, 1}, Axis::Y, Side::LessThan, true},
    {"below, y either", {0, -7, 1, 1}, Axis::Y, Side::Either, true},
    {"right, x greater", {6, 0, 1, 1}, Axis::X, Side::GreatherThan, true},
    {"right, x less", {6, 0, 1, 1}, Axis::X, Side::LessThan, false},
    {"left, x less", {-7, 0, 1, 1}, Axis::X, Side::LessThan, true},
    {"right, y never", {6, 0, 1, 1}, Axis::Y, Side::Either, false},
    {"upper left, both greater needs both", {-7, 7, 1, 1}, Axis::Both, Side::GreatherThan, false},
    {"upper left, both less needs both", {-7, 7, 1, 1}, Axis::Both, Side::LessThan, false},
    {"lower left, both less", {-7, -7, 1, 1}, Axis::Both, Side::LessThan, true},
    {"unknown axis does nothing", {20, 20, 1, 1}, static_cast<Axis>(3), Side::Either, false},
};

TEST(SelfDestructOutOfBoundsTest, OutOfViewRule) {
    for (const Case& c : kCases)
        EXPECT_EQ(SelfDestructOutOfBounds::IsOut(c.object, kView, c.axis, c.side), c.removed) << c.name;
}

// The object's own scale applies on top of the drawn size, and the view follows the main camera.
class SelfDestructOutOfBoundsSceneTest : public ::testing::Test {
protected:
    // An object whose drawn sprite is 2 units wide (a 1-unit sprite under a parent scaled 2), with its own
    // scale x.
    platform::Object& Place(platform::Scene& scene, float x, float ownScaleX) {
        platform::Object& parent = scene.CreateObject("Holder");
        parent.SetLocalScale({2, 1, 1});
        platform::Object& o = scene.CreateObject("Piece", &parent);
        o.SetLocalScale({ownScaleX, 1, 1});
        o.SetPosition({x, -20, 0});
        o.AddComponent<platform::SpriteRenderer>(sprite_);
        o.AddComponent<SelfDestructOutOfBounds>().axis = Axis::X;
        return o;
    }

    platform::Sprite sprite_ =
        platform::SpriteRegistry::Register("out-of-bounds-test", platform::Bitmap(100, 100), 100);
    testing_support::SceneFixture fixture_;
};

TEST_F(SelfDestructOutOfBoundsSceneTest, MeasuresWithOwnScaleAgainstTheMainCamera) {
    platform::Ref<platform::Object> wide, narrow;
    float halfWidth = 0;
    fixture_.Build([&](platform::Scene& scene) {
        platform::Object& cam = scene.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.SetPosition({0, -20, 0});
        auto& camera = cam.AddComponent<platform::Camera>();
        camera.orthographicSize = 5;
        halfWidth = camera.HalfWidth();
        // Drawn 2 wide; times own scale 2 it is 4 wide, so its left edge reaches back into the view.
        wide = &Place(scene, halfWidth + 1.5f, 2);
        // Drawn 2 wide and own scale 1: wholly to the right of the view.
        narrow = &Place(scene, halfWidth + 1.5f, 1);
    });
    fixture_.Frame();
    EXPECT_TRUE(wide);
    EXPECT_FALSE(narrow);
}

}  // namespace
