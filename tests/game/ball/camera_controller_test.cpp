#include <gtest/gtest.h>

#include <cmath>

#include "ball_fixture.h"

namespace {

using ball_testing::BallScene;
using ball_testing::kCameraSize;
using ball_testing::kFrame;
using ball_testing::kInvincibleSpeed;
using platform::Vec2;
using platform::Vec3;
namespace s = ball_states;

class CameraControllerTest : public BallScene {
protected:
    [[nodiscard]] Vec3 Offset() const {
        return camera->Position() - camera->GetComponent<CameraController>()->OriginalPosition();
    }
    [[nodiscard]] float Roll() const { return camera->Rotation(); }
    // Keeps the ball's velocity as given for a frame (no gravity; the ball rules leave it alone).
    void FrameAt(Vec2 velocity) {
        body().SetVelocity(velocity);
        Frame();
    }
};

TEST_F(CameraControllerTest, FollowsTheBallDownOnlyKeepingItsXAndZ) {
    Start();
    cam().SetOriginalPosition({1, 0, -10});
    Place({0, -10});
    Frame();
    EXPECT_EQ(cam().OriginalPosition(), (Vec3{1, -12, -10}));
    EXPECT_EQ(camera->Position(), (Vec3{1, -12, -10}));
    Place({0, -5});  // a bounce up does not lift the camera
    Frame();
    EXPECT_EQ(cam().OriginalPosition().y, -12);
    Place({0, -13});
    Frame();
    EXPECT_EQ(cam().OriginalPosition().y, -15);
}

TEST_F(CameraControllerTest, StopsWholeBeforeTheViewWouldPassTheFinishLine) {
    // The finish line's 1 × 1 sprite at y -40 has its bottom at -40.5; the view is 8 units half high, so the
    // camera may go to -32.5 (the ball at -30.5) and no lower.
    struct Case {
        float ballY;
        float expectedY;
    };
    for (const Case& c : {Case{-10, -12}, Case{-30.4f, -32.4f}, Case{-30.6f, -5}, Case{-60, -5}}) {
        SCOPED_TRACE(c.ballY);
        Start({.finishLineY = -40});
        cam().SetOriginalPosition({0, -5, -10});
        Place({0, c.ballY});
        Frame();
        EXPECT_NEAR(cam().OriginalPosition().y, c.expectedY, 1e-4f);
        NextCase();
    }
}

TEST_F(CameraControllerTest, SteadyFastFallShakesWithAmplitudeFollowingTheSpeed) {
    Start();
    Enter(s::kInvincible);
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
        FrameAt({0, -40});
        ASSERT_TRUE(cam().isShaking);
        EXPECT_EQ(cam().originalShakePower, 0.001f * 40);
        EXPECT_FLOAT_EQ(cam().shakeTimer, kFrame);  // restarted every frame
        EXPECT_LE(std::abs(Offset().x), 0.04f);
        EXPECT_LE(std::abs(Offset().y), 0.04f);
        EXPECT_EQ(Offset().z, 0);
        EXPECT_LE(std::abs(Roll()), 20 * 0.04f);
        moved = moved || Offset().x != 0;
    }
    EXPECT_TRUE(moved);
    EXPECT_FLOAT_EQ(cam().shakePower, 0.04f * (1 - kFrame / 0.1f));
}

TEST_F(CameraControllerTest, AbruptChangeOfVerticalSpeedGivesAShortDecayingJolt) {
    Start();
    FrameAt({0, -10});
    EXPECT_FALSE(cam().isShaking || cam().isFinishingShaking);
    FrameAt({0, 15});  // a bounce: 25 units per second of change, above the threshold
    ASSERT_TRUE(cam().isFinishingShaking);
    EXPECT_FALSE(cam().isShaking);
    EXPECT_EQ(cam().finishShakeDuration, 0.1f);
    EXPECT_FLOAT_EQ(cam().originalFinishShakePower, 0.006f * 25);
    EXPECT_FLOAT_EQ(cam().finishShakePower, 0.15f * (1 - kFrame / 0.1f));
    EXPECT_LE(std::abs(Roll()), 20 * 0.15f);
    for (int i = 0; i < 6; ++i) FrameAt({0, 15});
    EXPECT_FALSE(cam().isFinishingShaking);
    // The stop call passes 0: the default 0.5 is gone after any shake.
    EXPECT_EQ(cam().finishShakeDuration, 0);
    EXPECT_EQ(Offset(), (Vec3{}));
    EXPECT_EQ(Roll(), 0);
}

TEST_F(CameraControllerTest, ChangesBelowTheThresholdDoNothing) {
    Start();
    FrameAt({0, -10});
    FrameAt({0, -10 + kInvincibleSpeed - 1});  // rising, and a change just below the threshold
    EXPECT_FALSE(cam().isShaking || cam().isFinishingShaking);
}

TEST_F(CameraControllerTest, StopRemovesTheRollAtOnceAndLeavesThePositionToTheNextFrame) {
    Start();
    cam().ShakeCamera(1, 0.5f);
    Frame();
    const Vec3 shaken = camera->Position();
    ASSERT_NE(shaken, cam().OriginalPosition());
    cam().StopShakingCamera();
    EXPECT_EQ(Roll(), 0);
    EXPECT_EQ(camera->Position(), shaken);
    Frame();
    EXPECT_EQ(camera->Position(), cam().OriginalPosition());
}

TEST_F(CameraControllerTest, ShakeCameraDropsAFinishingShake) {
    Start();
    cam().StopShakingCamera(true, 1, 0.2f);
    cam().ShakeCamera(0.5f, 0.1f);
    EXPECT_TRUE(cam().isShaking);
    EXPECT_FALSE(cam().isFinishingShaking);
    EXPECT_EQ(cam().shakeDuration, 0.5f);
    EXPECT_EQ(cam().shakePower, 0.1f);
}

TEST_F(CameraControllerTest, DeathFreezesTheCameraOnItsRestPositionAndTheShakeWithIt) {
    Start();
    Enter(s::kNormalFalling);
    cam().ShakeCamera(1, 0.5f);
    FrameAt({0, -5});
    const float timer = cam().shakeTimer;
    const float power = cam().shakePower;
    const Vec3 rest = cam().OriginalPosition();
    Enter(s::kDeath);
    Place({0, -8}, {0, -45});  // neither followed nor turned into shake
    Frames(5);
    EXPECT_EQ(camera->Position(), rest);
    EXPECT_EQ(cam().OriginalPosition(), rest);
    EXPECT_EQ(Roll(), 0);
    EXPECT_TRUE(cam().isShaking);
    EXPECT_EQ(cam().shakeTimer, timer);
    EXPECT_EQ(cam().shakePower, power);
    EXPECT_EQ(cam().previousPlayerVelocity, (Vec2{0, -5}));
    // Alive again: the follow and the shake go on from where they were.
    Enter(s::kNormalFalling);
    FrameAt({0, -5});
    EXPECT_LT(cam().OriginalPosition().y, rest.y);
    EXPECT_FLOAT_EQ(cam().shakeTimer, timer + kFrame);
}

}  // namespace
