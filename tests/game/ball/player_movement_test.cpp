/*
 * Checks how the ball moves while no contact is involved: the limits on its position and fall
 * speed, the switch to invincible in a fast fall, steering by fingers, and the first swipe that
 * starts a level. Each test enters an animator state, places the ball and steps frames, with
 * touches fed through the shared platform input. Distances on the screen are given in window
 * pixels and compared with world units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ball_fixture.h"

namespace {

using ball_testing::BallScene;
using ball_testing::kBallSize;
using ball_testing::kCameraSize;
using ball_testing::kInvincibleSpeed;
using platform::Vec2;
namespace s = ball_states;

constexpr float kHalfView = kCameraSize * 540.0f / 960.0f;    // 4.5 world units
constexpr float kPixelsPerUnit = 960.0f / (2 * kCameraSize);  // 60 window pixels per world unit
// The middle of the 540 × 960 window. Only sideways distance from here matters to the tests.
constexpr Vec2 kCentre{270, 480};

class PlayerMovementTest : public BallScene {
protected:
    // Fingers down at the centre for a frame, then each moved by its own number of pixels sideways.
    void Drag(const std::vector<float>& dxPixels, int fixedSteps = 1) {
        auto& input = platform::Input::Instance();
        for (int id = 0; id < static_cast<int>(dxPixels.size()); ++id) input.Press(id, kCentre);
        // A frame has to pass with the fingers resting, so that the next one sees a movement and
        // not just a new touch. The fingers stay down when Drag returns.
        Frame();
        for (int id = 0; id < static_cast<int>(dxPixels.size()); ++id)
            input.Move(id, {kCentre.x + dxPixels[static_cast<std::size_t>(id)], kCentre.y});
        Frame(fixedSteps);
    }
    [[nodiscard]] bool MenuShown() const { return menu->ActiveSelf(); }
    [[nodiscard]] int LevelStarts() const {
        int n = 0;
        for (const auto& e : platform::Services::Local().analytics.Events())
            if (e["event"] == "level_start") ++n;
        return n;
    }
};

TEST_F(PlayerMovementTest, StartsWaitingAndDumpsItsState) {
    Start();
    EXPECT_TRUE(player().IsIn(s::kWaitingForLevelGeneration));
    Place({1.5f, -2}, {0, -3});
    // No frame runs after Place, so the dump has to read the live body and not values kept from
    // the last step.
    const auto ball = scene().DumpSections()["ball"];
    EXPECT_EQ(ball["state"], s::kWaitingForLevelGeneration);
    EXPECT_EQ(ball["inTransition"], false);
    EXPECT_FLOAT_EQ(ball["position"][0].get<float>(), 1.5f);
    EXPECT_FLOAT_EQ(ball["position"][1].get<float>(), -2);
    EXPECT_FLOAT_EQ(ball["velocity"][1].get<float>(), -3);
}

TEST_F(PlayerMovementTest, IsInIsFalseForEveryStateDuringATransition) {
    Start();
    Enter(s::kBouncing);
    Frames(16);  // past the state's 0.25 s: the blend back to "NormalFalling" runs
    ASSERT_TRUE(anim().IsInTransition());
    EXPECT_FALSE(player().IsIn(s::kBouncing));
    EXPECT_FALSE(player().IsIn(s::kNormalFalling));
    // Seven more frames finish the blend. Until then rules that ask IsIn match neither the old
    // state nor the new one, and a state check that must hold during a blend cannot rely on it.
    Frames(7);
    EXPECT_TRUE(player().IsIn(s::kNormalFalling));
}

// The limit is the view's half width less half the ball, so the whole ball stays visible. One step
// adds 3 × 0.02 = 0.06: a ball starting 0.06 short lands right on the edge and already loses its
// speed, while one starting at 1 ends at 1.06 and keeps it.
TEST_F(PlayerMovementTest, ScreenClampHoldsTheBallInsideTheViewWithoutSidewaysSpeed) {
    struct Case {
        const char* name;
        const char* state;
        Vec2 start;
        float vx;
        float expectedX;  // after one frame: the physics moves the ball by vx × 0.02 first
        float expectedVx;
    };
    const float edge = kHalfView - kBallSize / 2;
    const Case cases[] = {
        {"right edge", s::kNormalFalling, {4.4f, -1}, 3, edge, 0},
        {"left edge", s::kMenu, {-4.4f, -1}, -3, -edge, 0},
        {"touching the edge counts", s::kNormalFalling, {edge - 0.06f, -1}, 3, edge, 0},
        {"inside", s::kNormalFalling, {1, -1}, 3, 1.06f, 3},
        {"dead balls are not held", s::kDeath, {4.4f, -1}, 3, 4.46f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Enter(c.state);
        Place(c.start, {c.vx, 0});
        Frame();
        EXPECT_NEAR(ball->Position().x, c.expectedX, 1e-5f);
        EXPECT_EQ(ball->Position().z, 0);
        EXPECT_EQ(body().Velocity().x, c.expectedVx);
        NextCase();
    }
}

// Only a fall faster than 50 is touched: -60 becomes -50 and the sideways 3 is lost with it. At
// exactly -50 both parts stay as they were.
TEST_F(PlayerMovementTest, FallSpeedIsCappedAndTheSidewaysSpeedDropped) {
    struct Case {
        Vec2 velocity;
        Vec2 expected;
    };
    for (const Case& c : {Case{{3, -60}, {0, -50}}, Case{{3, -50}, {3, -50}}, Case{{-2, -49}, {-2, -49}}}) {
        Start();
        Enter(s::kNormalFalling);
        Place({0, -1}, c.velocity);
        Frame();
        EXPECT_EQ(body().Velocity(), c.expected) << c.velocity.y;
        NextCase();
    }
}

TEST_F(PlayerMovementTest, FastFallTurnsInvincibleUnlessAlreadyInvincible) {
    struct Case {
        const char* state;
        float vy;
        bool invincible;
    };
    const Case cases[] = {
        {s::kNormalFalling, -(kInvincibleSpeed + 1), true},
        {s::kNormalFalling, -(kInvincibleSpeed - 1), false},
        {s::kInvincible, -(kInvincibleSpeed + 1), false},
        // Only "Invincible" skips the test: a fast fire fall asks again at every step.
        {s::kPowerUpFireFalling, -(kInvincibleSpeed + 1), true},
        {s::kWaitingForLevelGeneration, -(kInvincibleSpeed + 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.vy));
        Start();
        Enter(c.state);
        // Entering a state may leave the trigger set or the winning sprite on. Both are cleared so
        // that what is found afterwards comes from the single step below.
        anim().ResetTrigger(ball_params::kInvincible);
        skin().SwitchSprite(SkinController::SkinState::Normal);
        Place({0, -1}, {0, c.vy});
        // Called directly instead of through a frame, so the trigger can be read before the
        // animator acts on it.
        player().OnFixedUpdate();
        EXPECT_EQ(anim().IsTriggerSet(ball_params::kInvincible), c.invincible);
        EXPECT_EQ(drawn().sprite == skin().SpriteWin(), c.invincible);
        NextCase();
    }
}

// At 60 pixels per unit, 60 pixels move the ball by 1. Two fixed steps in one frame apply the same
// move twice and give 2, and fingers of 60 and 30 pixels add up to 90, which is 1.5.
TEST_F(PlayerMovementTest, BallFollowsTheFingersSidewaysOneToOne) {
    struct Case {
        const char* name;
        std::vector<float> dxPixels;
        int fixedSteps;
        const char* state;
        float expectedDx;  // world units
    };
    const Case cases[] = {
        {"one finger", {60}, 1, s::kMenu, 1},
        {"the move repeats in every fixed step of the frame", {60}, 2, s::kMenu, 2},
        {"fingers add up", {60, 30}, 1, s::kNormalFalling, 1.5f},
        {"opposite fingers cancel", {45, -45}, 1, s::kNormalFalling, 0},
        {"no steering while the level is made", {60}, 1, s::kWaitingForLevelGeneration, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Enter(c.state);
        Drag(c.dxPixels, c.fixedSteps);
        EXPECT_NEAR(ball->Position().x, c.expectedDx, 1e-4f);
        NextCase();
    }
}

TEST_F(PlayerMovementTest, TutorialStopsSteeringAndScoring) {
    Start();
    // The tutorial is a child of the menu, and showing it is enough to block play even in a
    // falling state. The same 60 pixel drag would otherwise move the ball by 1.
    menu->Child("Tutorial")->SetActive(true);
    Enter(s::kNormalFalling);
    Place({0, -3.5f}, {0, -5});
    Drag({60});
    EXPECT_NEAR(ball->Position().x, 0, 1e-6f);
    EXPECT_EQ(main().Score(), 0);
    EXPECT_TRUE(PopupTexts().empty());
    EXPECT_TRUE(MenuShown());
}

TEST_F(PlayerMovementTest, FirstSwipeOffTheCentreLineHidesTheMenuAndStartsTheLevel) {
    // Stored before Start so that the level number in the "level_start" event can be checked
    // against it.
    platform::Preferences::Instance().SetInt("currentLevel", 5);
    Start();
    Enter(s::kMenu);
    auto& input = platform::Input::Instance();
    input.Press(0, kCentre);
    Frame();
    // A touch that ends with the ball within 0.1 of the centre line.
    input.Move(0, {kCentre.x + 0.09f * kPixelsPerUnit, kCentre.y});
    Frame();
    input.Release(0, {kCentre.x + 0.09f * kPixelsPerUnit, kCentre.y});
    Frame();
    EXPECT_NEAR(ball->Position().x, 0.09f, 1e-4f);
    EXPECT_TRUE(MenuShown());
    // Without a touch the ball may be anywhere: the menu goes only with a touch.
    Place({0.5f, -1});
    Frame();
    EXPECT_TRUE(MenuShown());
    // Now both conditions hold: a finger is down and the ball is 0.5 from the centre line, more
    // than 0.1. The finger does not have to move.
    input.Press(0, kCentre);
    Frame();
    EXPECT_FALSE(MenuShown());
    ASSERT_EQ(LevelStarts(), 1);
    EXPECT_EQ(platform::Services::Local().analytics.Events().back()["level"], 5);
    // The finger is still down and the ball still off the centre, yet the event must not be sent
    // again.
    Frames(3);
    EXPECT_EQ(LevelStarts(), 1);
}

}  // namespace
