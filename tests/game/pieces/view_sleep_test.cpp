#include "game/pieces/view_sleep.h"

#include <gtest/gtest.h>

#include <string>

#include "content/scenes/game_scene_fixture.h"
#include "game/autopilot/autopilot.h"
#include "game/autopilot/skill.h"
#include "game/levelgen/levels.h"
#include "platform/automation/dump.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "support/tiers.h"

namespace {

// A long harmless level whose bricks move sideways and fade as ghosts: most of them far from the view.
LevelTierDataSet SleepyTier() {
    LevelTierDataSet tier = testing_support::HarmlessTier(80, 2);
    tier.brickHorizontallyScrolling = 3;
    tier.brickGhost = 3;
    return tier;
}

class ViewSleepTest : public testing_support::GameSceneTest {
protected:
    struct Run {
        nlohmann::json dump;
        std::size_t mostAsleep = 0;
    };
    // The autopilot plays the level from a fixed seed for a while, pieces waking within reach of the view.
    Run Play(float reach) {
        // Each run starts as a fresh game would: at level 1, fresh services, the same seed.
        app.reset();
        platform::Preferences::Instance().DeleteAll();
        platform::Services::Reset();
        Levels::UseTable({SleepyTier()});
        platform::Random::Seed(41);
        Open("Main");
        auto* sleep = Scene().FindComponent<ViewSleep>();
        EXPECT_NE(sleep, nullptr);
        if (!sleep) return {};
        sleep->reach = reach;
        Autopilot bot({1, 1, Skill::Perfect});
        Run run;
        for (int frame = 0; frame < 60 * 25 && !bot.Done(); ++frame) {
            bot.BeforeFrame(*app);
            Frames(1);
            run.mostAsleep = std::max(run.mostAsleep, sleep->AsleepCount());
        }
        run.dump = platform::BuildDump(*app);
        return run;
    }
};

TEST_F(ViewSleepTest, PlayWithPiecesAsleepFarFromTheViewIsPlayWithEveryPieceAwake) {
    const Run asleep = Play(ViewSleep{}.reach);
    const Run awake = Play(1e9f);
    EXPECT_GT(asleep.mostAsleep, 20U) << "most of the level slept";
    EXPECT_EQ(awake.mostAsleep, 0U);
    ASSERT_FALSE(asleep.dump.is_null());
    EXPECT_EQ(asleep.dump["ball"], awake.dump["ball"]);
    EXPECT_EQ(asleep.dump["objects"].size(), awake.dump["objects"].size());
    for (std::size_t i = 0; i < asleep.dump["objects"].size() && i < awake.dump["objects"].size(); ++i)
        ASSERT_EQ(asleep.dump["objects"][i], awake.dump["objects"][i]) << "object " << i;
    EXPECT_EQ(asleep.dump, awake.dump);
}

}  // namespace
