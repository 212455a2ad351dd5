#include "game/autopilot/autopilot.h"

#include <gtest/gtest.h>

#include <functional>

#include "content/scenes/game_scene_fixture.h"
#include "game/autopilot/skill.h"
#include "game/ball/player.h"
#include "game/common/ball_states.h"
#include "game/flow/main.h"
#include "game/levelgen/level_generation.h"
#include "game/levelgen/levels.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/settings.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/preferences.h"
#include "support/tiers.h"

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

// A level with nothing in it but what the test puts there: a brick under the start pad, so the bot moves
// off it, and, once the ball falls, a row of spikes across the view that leaves a gap on the far side.
// The row comes 1.8 units below the ball, met in a sixth of a second, before the fall is fast
// enough to make the ball invincible: a bot that sees at once and drags fast gets through the gap.
class LateGapTest : public AutopilotTest {
protected:
    LevelOutcome PlayAt(Skill skill, std::uint64_t seed) {
        platform::Random::Seed(seed);
        Levels::UseTable({testing_support::RangeTier(1, 1, 60)});
        Open("Main");
        auto* generation = Scene().FindComponent<LevelGeneration>();
        EXPECT_NE(generation, nullptr);
        if (!generation) return {};
        const platform::Object& brick = *generation->Template(Piece::Brick);
        const platform::Object& spike = *generation->Template(Piece::Spike);
        Scene().Instantiate(brick, {0, -2, 0});
        Autopilot bot({1, 1, skill});
        bool placed = false;
        Play(bot, 60 * 30, [&] {
            Player* ball = Ball();
            if (placed || !ball || ball->GetObject().Position().y > -3) return;
            placed = true;
            const platform::Vec3 at = ball->GetObject().Position();
            // Away from where the ball is heading as well as from where it is.
            const float heading = at.x + 0.3f * ball->CMP_Rb->Velocity().x;
            const float side = heading > 0 ? -1.0f : 1.0f;
            // Spikes 0.4 wide every 0.3 units, over all but 1.4 units at the edge away from the ball.
            for (float x = -2.9f; x < 1.6f; x += 0.3f) Scene().Instantiate(spike, {side * x, at.y - 1.8f, 0});
        });
        EXPECT_TRUE(placed) << SkillName(skill);
        return bot.Outcomes().empty() ? LevelOutcome{} : bot.Outcomes().front();
    }
};

TEST_F(LateGapTest, APerfectBotReachesTheGap) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const LevelOutcome o = PlayAt(Skill::Perfect, seed);
        EXPECT_TRUE(o.finished) << "seed " << seed;
        EXPECT_EQ(o.deaths, 0) << "seed " << seed;
    }
}

TEST_F(LateGapTest, ANoviceSeesItTooLateAndDiesOnASpike) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const LevelOutcome o = PlayAt(Skill::Novice, seed);
        EXPECT_FALSE(o.finished) << "seed " << seed;
        EXPECT_EQ(o.deaths, 1) << "seed " << seed;
        EXPECT_EQ(o.deathsBy[static_cast<std::size_t>(DeathCause::Spike)], 1) << "seed " << seed;
    }
}

}  // namespace
