#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/flow/main.h"
#include "game/frontend/stars.h"
#include "game/levelgen/level_generation.h"
#include "game/pieces/coin.h"
#include "game_scene_fixture.h"
#include "platform/automation/dump.h"
#include "platform/core/settings.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"

namespace {

// The gameplay scene as the game loads it: every reference and template the game code looks for is there
// (a missing one logs a warning), and the run leaves the waiting states once the level is generated.
using MainSceneTest = testing_support::GameSceneTest;

TEST_F(MainSceneTest, LoadsWithoutWarningsAndReleasesTheBallOnceTheLevelIsBuilt) {
    Open("Main");
    Frames(59);

    EXPECT_EQ(warnings, std::vector<std::string>{});
    const nlohmann::json dump = platform::BuildDump(*app);
    // Released by the generated level, the ball bounces on its pad: Menu, then Bouncing and NormalFalling.
    const std::string state = dump["ball"]["state"];
    EXPECT_TRUE(state == "Menu" || state == "Bouncing" || state == "NormalFalling") << state;
    EXPECT_EQ(dump["main"]["CurrentLevel"], 1);
    EXPECT_GT(dump["counts"].value("Brick", 0), 1) << "the start pad and the generated bricks";
    EXPECT_EQ(dump["counts"].value("LEVEL COMPLETE", 0), 1);
    EXPECT_EQ(dump["counts"].value("Player", 0), 1);
}

// A scene test starts from the same seed every time, so a failure plays again as it failed: two tests that
// build level 1 build the same level, clouds and all, and see it play the same way.
TEST_F(MainSceneTest, EveryTestPlaysTheSameLevel) {
    const auto played = [&] {
        OpenBuiltMain();
        Frames(60);
        return platform::BuildDump(*app)["objects"];
    };
    const nlohmann::json first = played();
    TearDown();
    SetUp();
    EXPECT_EQ(played(), first);
}

// Rows a level file may set closest together (one unit apart) never overlap: every brick with the taller of
// a spike or a power-up on it stands less than a unit tall, so a moving brick slides clear of its neighbours.
TEST_F(MainSceneTest, EveryBrickWithWhatItCarriesFitsInTheSmallestStep) {
    Open("Main");
    const auto& generation = *Scene().Find("Game")->GetComponent<LevelGeneration>();
    const auto height = [](const platform::Ref<platform::Object>& piece) {
        return piece->GetComponent<platform::BoxCollider>()->Size().y;
    };
    const float topper =
        std::max(height(generation.PREFAB_ENEMY_SPIKE), height(generation.PREFAB_POWERUP_FIRE));
    for (const auto* brick : {&generation.PREFAB_BRICK, &generation.PREFAB_BRICK_BREAKABLE,
                              &generation.PREFAB_BRICK_HORIZONTAL_SCROLLING, &generation.PREFAB_BRICK_GHOST,
                              &generation.PREFAB_BRICK_BOMB, &generation.PREFAB_BRICK_HINGE})
        EXPECT_LT(height(*brick) + topper, 1.0f) << (*brick)->Name();
}

// Completion fires "AddStars", "ShowStarCounter" and "BounceStarCounter" together; the counter's own graph
// must still reach the event that starts the count, once and again for the next addition.
TEST_F(MainSceneTest, TheStarCounterCountsToTheNewBalanceAfterACompletedLevel) {
    platform::Preferences::Instance().SetInt("numStars", 5);
    Open("Main");
    Frames(29);
    Main* main = Scene().FindComponent<Main>();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->stars);
    const platform::Label& counter = *main->stars->numStarsText;
    ASSERT_EQ(counter.text, "5");

    main->CompleteLevel();
    Seconds(3);
    EXPECT_EQ(counter.text, "15");
    EXPECT_FALSE(main->stars->isAnimatingNumStarsQueued);

    main->stars->AddStars(50, 2.0f);
    main->stars->ShowStarCounter();
    Seconds(3);
    EXPECT_EQ(counter.text, "65") << "a later addition counts too";
}

// A tuning service that answers late keeps the ball waiting on its pad before the level exists: the progress
// bar stays empty through the wait (the finish line is not placed yet) and starts from empty once the ball
// sets off.
class SlowTuningTest : public testing_support::GameSceneTest {
protected:
    void TearDown() override {
        platform::Settings::Instance().Reset();
        GameSceneTest::TearDown();
    }
};

TEST_F(SlowTuningTest, TheProgressBarStaysEmptyUntilTheBallSetsOff) {
    ASSERT_FALSE(platform::Settings::Instance().Set("tuning.latencyMs", "2000"));
    Open("Main");
    Main& main = *Scene().FindComponent<Main>();
    const auto bar = [&] { return main.currentProgressBar->GetObject().LocalScale().x; };
    Seconds(1);
    ASSERT_EQ(platform::BuildDump(*app)["ball"]["state"], "WaitingForLevelGeneration");
    EXPECT_EQ(bar(), 0) << "while the level is not there";
    Seconds(2);
    ASSERT_NE(platform::BuildDump(*app)["ball"]["state"], "WaitingForLevelGeneration");
    EXPECT_EQ(bar(), 0) << "the ball on its pad, the level just built";
}

// A breather's stars lie behind the menu's title, hint and buttons: faint while the menu shows, so its words
// read clear, and in full once the first drag has hidden it.
TEST_F(MainSceneTest, BreatherStarsStayFaintBehindTheMenu) {
    platform::Preferences::Instance().SetInt("currentLevel", 2);
    Open("Main");
    Frames(59);
    std::vector<const platform::SpriteRenderer*> stars;
    for (const platform::Object* o : Scene().Roots())
        if (o->GetComponent<Coin>()) stars.push_back(o->GetComponent<platform::SpriteRenderer>());
    ASSERT_FALSE(stars.empty());
    for (const auto* star : stars) EXPECT_LE(star->color.a, 0.25f);
    Scene().FindComponent<Main>()->menu->GetObject().SetActive(false);  // as the first drag does
    Frames(1);
    for (const auto* star : stars) EXPECT_EQ(star->color.a, 1);
}

}  // namespace
