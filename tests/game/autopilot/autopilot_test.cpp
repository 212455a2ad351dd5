#include "game/autopilot/autopilot.h"

#include <gtest/gtest.h>

#include <functional>

#include "content/scenes/game_scene_fixture.h"
#include "game/ball/player.h"
#include "game/common/ball_states.h"
#include "game/flow/main.h"
#include "game/levelgen/levels.h"
#include "platform/core/scene.h"
#include "platform/core/settings.h"
#include "platform/input/input.h"
#include "platform/storage/preferences.h"

namespace {

// The bot on the real gameplay scene of the shipped levels, driven frame by frame as the app's observer.
class AutopilotTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        platform::Input::Instance().Reset();
        ASSERT_FALSE(platform::Settings::Instance().Set("tuning.policy", "easy"));
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        platform::Settings::Instance().Reset();
        platform::Input::Instance().Reset();
        Levels::tiers.reset();
    }

    // Plays frames with the bot as the observer until it is done or the frames run out.
    void Play(
        Autopilot& bot, int frames, const std::function<void()>& afterFrame = [] {}) {
        for (int frame = 0; frame < frames && !bot.Done(); ++frame) {
            bot.BeforeFrame(*app);
            Frames(1);
            afterFrame();
        }
    }
    [[nodiscard]] Player* Ball() const {
        Main* main = Scene().FindComponent<Main>();
        return main && main->player ? main->player->GetComponent<Player>() : nullptr;
    }
};

TEST_F(AutopilotTest, FinishesTheFirstLevelAndTapsContinue) {
    Open("Main");
    Autopilot bot({3, 2});
    Play(bot, 60 * 120);
    ASSERT_TRUE(bot.Done());
    ASSERT_EQ(bot.Outcomes().size(), 2u);
    for (const LevelOutcome& o : bot.Outcomes()) {
        EXPECT_TRUE(o.finished) << "level " << o.level;
        EXPECT_EQ(o.tries, 1) << "level " << o.level;
        EXPECT_GT(o.seconds, 0) << "level " << o.level;
    }
    EXPECT_EQ(bot.Outcomes()[1].level, 2) << "continue was tapped after level 1";
    EXPECT_EQ(platform::Preferences::Instance().GetInt("currentLevel"), 3);
    EXPECT_FALSE(bot.ObjectCountDrifted());
}

TEST_F(AutopilotTest, TapsRestartAfterEachDeathAndMovesOnAfterTheLastTry) {
    Open("Main");
    Autopilot bot({2, 1});
    bool killedThisTry = false;
    Play(bot, 60 * 60, [&] {
        if (Scene().Clock().time < 0.05) killedThisTry = false;  // a fresh load: the next try
        // Killed as soon as it has left its start pad, before a fast fall makes it invincible.
        Player* ball = Ball();
        if (!killedThisTry && ball && ball->GetObject().Position().y < 0 &&
            !ball->IsIn(ball_states::kInvincible)) {
            ball->Die();
            killedThisTry = true;
        }
    });
    ASSERT_TRUE(bot.Done());
    ASSERT_EQ(bot.Outcomes().size(), 1u);
    const LevelOutcome& o = bot.Outcomes()[0];
    EXPECT_EQ(o.level, 1);
    EXPECT_EQ(o.tries, 2);
    EXPECT_EQ(o.deaths, 2);
    EXPECT_FALSE(o.finished);
    EXPECT_EQ(platform::Preferences::Instance().GetInt("currentLevel"), 2) << "moved on after the last try";
}

}  // namespace
