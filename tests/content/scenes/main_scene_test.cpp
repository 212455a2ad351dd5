#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/register_content.h"
#include "game/flow/main.h"
#include "game/frontend/stars.h"
#include "platform/automation/dump.h"
#include "platform/core/log.h"
#include "platform/runtime/app.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "support/temp_dir.h"

namespace {

// The gameplay scene as the game loads it: every reference and template the game code looks for is there
// (a missing one logs a warning), and the run leaves the waiting states once the level is generated.
class MainSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Resources::SetAssetsRoot(PLUMMET_SOURCE_DIR "/Assets");
        platform::Services::Reset();
        platform::Preferences::Instance().Open(data.Path());
        content::RegisterContent();
        sink = platform::AddLogSink([this](platform::LogLevel level, const std::string& line) {
            if (level == platform::LogLevel::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        platform::RemoveLogSink(sink);
        platform::Preferences::Instance().Reset();
        platform::Resources::SetAssetsRoot("Assets");
    }

    testing_support::TempDir data;
    std::vector<std::string> warnings;
    int sink = 0;
};

TEST_F(MainSceneTest, LoadsWithoutWarningsAndReleasesTheBallOnceTheLevelIsBuilt) {
    platform::AppOptions options;
    options.headless = true;
    platform::App app(options);
    ASSERT_TRUE(app.LoadScene("Main"));
    for (int i = 0; i < 60; ++i) app.Frame(platform::App::kHeadlessFrame);

    EXPECT_EQ(warnings, std::vector<std::string>{});
    const nlohmann::json dump = platform::BuildDump(app);
    // Released by the generated level, the ball bounces on its pad: Menu, then Bouncing and NormalFalling.
    const std::string state = dump["ball"]["state"];
    EXPECT_TRUE(state == "Menu" || state == "Bouncing" || state == "NormalFalling") << state;
    EXPECT_EQ(dump["main"]["CurrentLevel"], 1);
    EXPECT_GT(dump["counts"].value("Brick", 0), 1) << "the start pad and the generated bricks";
    EXPECT_EQ(dump["counts"].value("LEVEL COMPLETE", 0), 1);
    EXPECT_EQ(dump["counts"].value("Player", 0), 1);
}

// Completion fires "AddStars", "ShowStarCounter" and "BounceStarCounter" together; the counter's own graph
// must still reach the event that starts the count, once and again for the next addition.
TEST_F(MainSceneTest, TheStarCounterCountsToTheNewBalanceAfterACompletedLevel) {
    platform::Preferences::Instance().SetInt("numStars", 5);
    platform::AppOptions options;
    options.headless = true;
    platform::App app(options);
    ASSERT_TRUE(app.LoadScene("Main"));
    for (int i = 0; i < 30; ++i) app.Frame(platform::App::kHeadlessFrame);
    Main* main = app.CurrentScene().FindComponent<Main>();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->stars);
    const platform::Label& counter = *main->stars->numStarsText;
    ASSERT_EQ(counter.text, "5");

    main->CompleteLevel();
    for (int i = 0; i < 180; ++i) app.Frame(platform::App::kHeadlessFrame);
    EXPECT_EQ(counter.text, "15");
    EXPECT_FALSE(main->stars->isAnimatingNumStarsQueued);

    main->stars->AddStars(50, 2.0f);
    main->stars->ShowStarCounter();
    for (int i = 0; i < 180; ++i) app.Frame(platform::App::kHeadlessFrame);
    EXPECT_EQ(counter.text, "65") << "a later addition counts too";
}

}  // namespace
