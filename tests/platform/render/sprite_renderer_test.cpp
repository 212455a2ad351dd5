/*
 * Checks the world bounds of drawn sprites, the pixels they leave in a picture, and the list of
 * things to draw as objects come and go. Objects are built from one registered box sprite, which
 * the set-up must register before any test looks it up by name. The pixel test draws the whole
 * scene on a software target, while the list test asks the render world directly for its drawing
 * order.
 */
#include "platform/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/render/render_fixture.h"

namespace platform::test {
namespace {

class SpriteRendererTest : public RenderTest {
protected:
    // The sprite's name serves as the object's name too, so several objects may share one; the
    // tests tell them apart by address.
    Object& Put(const char* sprite, Vec3 at, float rotation = 0, Vec3 scale = {1, 1, 1}, int order = 0,
                Color colour = {}) {
        Object& o = scene.CreateObject(sprite);
        o.SetPosition(at);
        o.SetRotation(rotation);
        o.SetLocalScale(scale);
        o.AddComponent<SpriteRenderer>(SpriteRegistry::Find(sprite), colour, order);
        return o;
    }
    void SetUp() override {
        RenderTest::SetUp();
        SolidSprite("test_box", 200, 100);  // 2 × 1 world units
    }
};

TEST_F(SpriteRendererTest, BoundsAreTheWorldBoxOfTheTransformedQuad) {
    struct Case {
        float rotation;
        Vec3 scale;
        Vec2 size;
    };
    // At 45 degrees both sides become (2 + 1) × 0.7071 = 2.1213. A scale of -2 mirrors the box,
    // but its width is still a positive 4.
    const Case cases[] = {
        {0, {1, 1, 1}, {2, 1}},        {90, {1, 1, 1}, {1, 2}},
        {0, {-2, 0.5f, 1}, {4, 0.5f}}, {45, {1, 1, 1}, {2.1213f, 2.1213f}},
        {180, {1, 3, 1}, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        Object& o = Put("test_box", {3, -4}, c.rotation, c.scale);
        const Bounds b = o.GetComponent<SpriteRenderer>()->Bounds();
        EXPECT_NEAR(b.Center().x, 3, 1e-4f);
        EXPECT_NEAR(b.Center().y, -4, 1e-4f);
        EXPECT_NEAR(b.Size().x, c.size.x, 1e-3f);
        EXPECT_NEAR(b.Size().y, c.size.y, 1e-3f);
    }
    // Scale and rotation of a parent count; without a sprite the bounds are a point.
    Object& parent = scene.CreateObject("Parent");
    parent.SetLocalScale({2, 2, 1});
    Object& child = Put("test_box", {0, 0});
    // The child keeps its local scale of 1, so the parent's 2 doubles the width from 2 to 4.
    // Keeping the world transform instead would leave it at 2.
    child.SetParent(&parent, false);
    EXPECT_NEAR(child.GetComponent<SpriteRenderer>()->Bounds().Size().x, 4, 1e-4f);
    child.GetComponent<SpriteRenderer>()->sprite = Sprite();
    EXPECT_EQ(child.GetComponent<SpriteRenderer>()->Bounds().Size(), (Vec2{0, 0}));
}

TEST_F(SpriteRendererTest, DrawsWhereTheCameraSeesItInSortingOrderWithItsTint) {
    Camera& camera = MainCamera();
    camera.backgroundColor = Color::Bytes(0, 0, 255);
    // Red is added first but has the higher order, so it can only end up on top if sorting goes by
    // order and not by creation.
    Put("test_box", {0, 0}, 0, {1, 1, 1}, 1, Color::Bytes(255, 0, 0));
    Put("test_box", {0.5f, 0}, 0, {1, 1, 1}, 0, Color::Bytes(0, 255, 0));  // under the red one
    Put("test_box", {0, -3}, 0, {1, 1, 1}, 0, Color{1, 1, 1, 0.5f});       // half over the blue

    const Bitmap shot = DrawnWorld();
    EXPECT_EQ(shot.At(270, 480), (Rgba8{255, 0, 0, 255}));        // centre
    // Red reaches 96 pixels right of the centre. Green is centred 48 pixels to the right and so
    // reaches 144, which leaves column 130 to green alone.
    EXPECT_EQ(shot.At(270 + 130, 480), (Rgba8{0, 255, 0, 255}));  // the green box's right part
    EXPECT_EQ(shot.At(10, 10), (Rgba8{0, 0, 255, 255}));          // background
    // Three units below the centre is 288 pixels down. White at half alpha over blue gives about
    // 128 red, while blue stays full.
    const Rgba8 half = shot.At(270, 480 + 3 * 96);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.b, 255, 2);
    // The box is 2 × 1 units: 192 × 96 pixels.
    EXPECT_EQ(shot.At(270, 480 - 40), (Rgba8{255, 0, 0, 255}));
    // Half the height is 48 pixels: 40 above the centre is still inside the box, 60 is past its
    // edge.
    EXPECT_EQ(shot.At(270, 480 - 60), (Rgba8{0, 0, 255, 255}));
}

TEST_F(SpriteRendererTest, DisabledDestroyedAndCopiedRenderersKeepTheDrawingListExact) {
    MainCamera();
    Object& a = Put("test_box", {0, 0});
    Object& b = Put("test_box", {1, 0});
    Object& c = Put("test_box", {2, 0});
    auto& world = scene.System<RenderWorld>();
    // Asks for the list afresh on each call, since the steps below change it.
    const auto drawn = [&] {
        std::vector<const Object*> objects;
        for (const Drawable* d : world.InDrawingOrder()) objects.push_back(&d->DrawnObject());
        return objects;
    };
    EXPECT_EQ(drawn(), (std::vector<const Object*>{&a, &b, &c}));
    a.SetActive(false);  // the first of the list leaves a gap
    EXPECT_EQ(drawn(), (std::vector<const Object*>{&b, &c}));
    scene.Destroy(c);
    // Destruction is completed at the end of the frame, so the list is compared only after this
    // call.
    scene.EndOfFrame();
    EXPECT_EQ(drawn(), (std::vector<const Object*>{&b}));
    a.SetActive(true);
    // Activating an object twice must not list it twice. It also returns to its place before b,
    // although it was switched on later.
    a.SetActive(true);
    EXPECT_EQ(drawn(), (std::vector<const Object*>{&a, &b}));
    Object& copy = scene.Instantiate(b, Vec3{3, 0, 0});  // a copy of a drawn renderer is drawn on its own
    EXPECT_EQ(drawn(), (std::vector<const Object*>{&a, &b, &copy}));
    scene.Destroy(b);
    scene.EndOfFrame();
    EXPECT_EQ(drawn(), (std::vector<const Object*>{&a, &copy}));
}

}  // namespace
}  // namespace platform::test
