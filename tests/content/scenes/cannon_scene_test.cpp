#include <gtest/gtest.h>

#include "content/scenes/game_scene_fixture.h"
#include "content/sound/sounds.h"
#include "game/common/ball_states.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/services.h"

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

int LevelFails() {
    int n = 0;
    for (const auto& e : platform::Services::Local().analytics.Events())
        if (e["event"] == "level_fail") ++n;
    return n;
}

// A slow frame runs several physics steps before the ball's machine takes its death, and the hazard is still
// touched in the later ones: the ball dies once all the same, with one death sound and one reported failure.
TEST_F(CannonSceneTest, ASlowFrameKillsOnce) {
    constexpr float kTwentyFramesASecond = 0.05f;
    for (const char* hazard : {"CannonBall", "Spike"}) {
        SCOPED_TRACE(hazard);
        platform::Scene& scene = OpenBuiltMain();
        platform::Object& ball = *scene.Find("Player");
        ball.SetPosition({0, 3, 0});  // in the air, clear of its pad
        ball.GetComponent<platform::Animator>()->Play(ball_states::kNormalFalling);
        const platform::Object* prefab = scene.FindTemplate(hazard);
        ASSERT_NE(prefab, nullptr);
        platform::Object& copy = scene.Instantiate(*prefab, ball.Position());
        if (auto* body = copy.GetComponent<platform::Rigidbody>()) body->SetVelocity({0, 0});
        platform::Audio::ResetCounts();
        const int fails = LevelFails();
        app->Frame(kTwentyFramesASecond);
        app->Frame(kTwentyFramesASecond);
        EXPECT_TRUE(ball.GetComponent<platform::Animator>()->IsInState(ball_states::kDeath));
        EXPECT_EQ(platform::Audio::PlayCount(content::sound::kDeath), 1);
        EXPECT_EQ(LevelFails() - fails, 1);
    }
}

}  // namespace
