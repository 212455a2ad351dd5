#include <gtest/gtest.h>

#include "content/scenes/game_scene_fixture.h"
#include "game/ball/ball_states.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"

namespace {

// The gameplay scene's own cannon ball against its own ball.
using CannonSceneTest = testing_support::GameSceneTest;

TEST_F(CannonSceneTest, ACannonBallKillsAFallingBallAndSparesAnInvincibleOne) {
    for (const char* state : {ball_states::kInvincible, ball_states::kNormalFalling}) {
        platform::Scene& scene = OpenBuiltMain();
        platform::Object& ball = *scene.Find("Player");
        auto& anim = *ball.GetComponent<platform::Animator>();
        ball.SetPosition({0, 3, 0});  // in the air, clear of its pad
        anim.Play(state);
        const platform::Object* shot = scene.FindTemplate("CannonBall");
        ASSERT_NE(shot, nullptr);
        scene.Instantiate(*shot, ball.Position());
        Frames(3);
        EXPECT_EQ(anim.IsInState(ball_states::kDeath) || anim.NextStateName() == ball_states::kDeath,
                  state == ball_states::kNormalFalling)
            << state;
    }
}

}  // namespace
