#include <gtest/gtest.h>

#include "content/register_content.h"
#include "game/ball/ball_states.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/runtime/app.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"

namespace {

// The gameplay scene's own cannon ball against its own ball.
class CannonSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Resources::SetAssetsRoot(PLUMMET_SOURCE_DIR "/Assets");
        platform::Services::Reset();
        content::RegisterContent();
    }
    void TearDown() override {
        platform::Preferences::Instance().Reset();
        platform::Resources::SetAssetsRoot("Assets");
    }
};

TEST_F(CannonSceneTest, ACannonBallKillsAFallingBallAndSparesAnInvincibleOne) {
    for (const char* state : {ball_states::kInvincible, ball_states::kNormalFalling}) {
        platform::AppOptions options;
        options.headless = true;
        platform::App app(options);
        ASSERT_TRUE(app.LoadScene("Main"));
        for (int i = 0; i < 30; ++i) app.Frame(platform::App::kHeadlessFrame);
        platform::Scene& scene = app.CurrentScene();
        platform::Object& ball = *scene.Find("Player");
        auto& anim = *ball.GetComponent<platform::Animator>();
        ball.SetPosition({0, 3, 0});  // in the air, clear of its pad
        anim.Play(state);
        const platform::Object* shot = scene.FindTemplate("CannonBall");
        ASSERT_NE(shot, nullptr);
        scene.Instantiate(*shot, ball.Position());
        for (int i = 0; i < 3; ++i) app.Frame(platform::App::kHeadlessFrame);
        EXPECT_EQ(anim.IsInState(ball_states::kDeath) || anim.NextStateName() == ball_states::kDeath,
                  state == ball_states::kNormalFalling)
            << state;
    }
}

}  // namespace
