/*
 * Checks a brick that slides sideways and turns at the edges of the camera's view. Two tests let
 * it move through the physics; the edge cases call OnFixedUpdate once on a fresh copy, so its
 * position is exact and only that call can change the velocity.
 */
#include "game/pieces/horizontal_scrolling.h"

#include <gtest/gtest.h>

#include "pieces_fixture.h"
#include "platform/physics/rigidbody.h"

namespace {

using namespace pieces_testing;

// The view is 9 units wide (half width 4.5) and the brick 1.5 (half width 0.75).
class HorizontalScrollingTest : public PiecesScene {
protected:
    Object& Moving(Vec2 at) { return Started(generation->PREFAB_BRICK_HORIZONTAL_SCROLLING, at); }
    static platform::Rigidbody& Body(Object& brick) { return *brick.GetComponent<platform::Rigidbody>(); }
};

TEST_F(HorizontalScrollingTest, StartsAtScrollSpeedOnAKinematicBody) {
    StartWithPieces();
    Object& brick = Moving({0, -3});
    EXPECT_EQ(Body(brick).Type(), platform::BodyType::Kinematic);
    EXPECT_EQ(Body(brick).Velocity(), (Vec2{2, 0}));
    const float x = brick.Position().x;
    Frames(10);
    // Each frame moves the brick by one 0.02 second physics step: 0.4 units in ten.
    EXPECT_NEAR(brick.Position().x - x, 2 * 10 * 0.02f, 1e-3f);
    EXPECT_FLOAT_EQ(brick.Position().y, -3);
}

TEST_F(HorizontalScrollingTest, EdgeTests) {
    struct Case {
        const char* name;
        float cameraX;
        float x;
        float width;  // times the brick's own
        Vec2 velocity;
    };
    // Differs from both turning velocities on each axis, so a turn, which also zeroes y, cannot be
    // mistaken for no change.
    const Vec2 untouched{0.5f, 0.25f};
    // An edge exactly on the view's side already turns the brick: 3.75 + 0.75 = 4.5, while 3.7
    // gives 4.45 and is left alone. With the camera at 1 the sides are -3.5 and 5.5.
    const Case cases[] = {
        {"right edge on the view's side", 0, 3.75f, 1, {-2, 0}},
        {"right edge past it", 0, 4.2f, 1, {-2, 0}},
        {"left edge on the view's side", 0, -3.75f, 1, {2, 0}},
        {"left edge past it", 0, -4.4f, 1, {2, 0}},
        {"in between", 0, 3.7f, 1, untouched},
        {"against a moved camera", 1, 4.75f, 1, {-2, 0}},
        {"left of a moved camera", 1, -2.75f, 1, {2, 0}},
        {"inside a moved camera's view", 1, -2.7f, 1, untouched},
        {"wider than the view", 0, 0, 7, {-2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithPieces();
        camera->SetPosition({c.cameraX, 0, -10});
        Object& brick = Copy(generation->PREFAB_BRICK_HORIZONTAL_SCROLLING, {c.x, -3});
        // At 7 times 1.5, or 10.5 units, both edges are outside; the right one wins and the brick
        // goes left.
        brick.SetLocalScale({c.width, 1, 1});
        Body(brick).SetVelocity(untouched);
        brick.GetComponent<HorizontalScrolling>()->OnFixedUpdate();
        EXPECT_EQ(Body(brick).Velocity(), c.velocity);
        NextCase();
    }
}

TEST_F(HorizontalScrollingTest, SlidesToAnEdgeTurnsAndComesBack) {
    StartWithPieces();
    Object& brick = Moving({3, -3});
    float rightmost = brick.Position().x;
    for (int i = 0; i < 40; ++i) {
        Frame();
        rightmost = std::max(rightmost, brick.Position().x);
    }
    EXPECT_EQ(Body(brick).Velocity(), (Vec2{-2, 0}));
    // The edge is tested once a step, so the brick may overshoot by one step of 0.04.
    EXPECT_LT(rightmost, 3.75f + 2 * 0.02f + 1e-4f);
    EXPECT_LT(brick.Position().x, 3.2f);
}

}  // namespace
