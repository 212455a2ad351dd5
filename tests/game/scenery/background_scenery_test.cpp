#include "game/scenery/background_scenery.h"

#include <gtest/gtest.h>

#include "content/scenes/game_scene_fixture.h"
#include "game/ball/camera_controller.h"
#include "game/ball/death_beat_anim.h"
#include "game/flow/main.h"
#include "game/scenery/cloud_field.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/runtime/app.h"

namespace {

TEST(BackgroundSceneryTest, CloudCountCoversTheScalersShareOfTheLevel) {
    const struct {
        float scaler, levelHeight, slot;
        int count;
    } cases[] = {
        {0, 0, 2, 1},          // no parallax: one cloud whatever the level
        {0, 1000, 2, 1},       //
        {0.5f, 60, 2, 16},     // 40 steps of 1.5: floor(0.5 × 60 / 2) + 1
        {0.5f, 59.9f, 2, 15},  // just short of another slot
        {0.2f, 264, 1.7f, 32},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackgroundScenery::CloudCount(c.scaler, c.levelHeight, c.slot), c.count)
            << c.scaler << " " << c.levelHeight << " " << c.slot;
}

TEST(CloudFieldTest, ACloudThatSleptCatchesUpWithItsDriftRoundTheView) {
    const struct {
        float x, distance, reach, at;
    } cases[] = {
        {0, 1, 4, 1},      // still in view
        {3, 1, 4, 4},      // exactly at the edge: not yet out
        {3, 2, 4, -3},     // one unit beyond it: one unit in from the left
        {0, 20, 4, 4},     // two and a half laps of eight: at the edge again
        {0, 21, 4, -3},    //
        {-4, 16, 4, 4},    // from the left edge, two laps: at the right edge
        {0, 3, 0, -0.0f},  // no view to wrap round
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(cloud_field::DriftedX(c.x, c.distance, c.reach), c.at)
            << c.x << " + " << c.distance << " within " << c.reach;
}

// The gameplay scene's own sky: its templates, its camera and its level.
class BackgroundScenerySceneTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        camera_ = platform::Camera::Main(Open("Main").CurrentScene());
        ASSERT_NE(camera_, nullptr);
        scenery_ = camera_->GetObject().GetComponent<BackgroundScenery>();
        ASSERT_NE(scenery_, nullptr);
    }

    [[nodiscard]] float Slot() const {
        return scenery_->cloudSpr->Bounds().Size().y + scenery_->padddingBetweenClouds;
    }
    [[nodiscard]] float Reach() const {
        return scenery_->cloudSpr->Bounds().Size().x * 0.5f + camera_->HalfWidth();
    }
    [[nodiscard]] float Sight() const {
        return BackgroundScenery::Sight({camera_->HalfWidth(), camera_->orthographicSize},
                                        scenery_->cloudSpr->Bounds().Size());
    }
    // Every cloud near enough the view to show in it is awake and drawn, every other asleep and undrawn.
    // Returns how many are awake. An asleep cloud is not visited, so its height is worked out here.
    std::size_t ExpectAwakeExactlyInSight() {
        const platform::Bounds view = camera_->ViewBounds();
        const float viewY = camera_->GetObject().Position().y;
        const float camY = camera_->GetObject().GetComponent<CameraController>()->OriginalPosition().y;
        std::size_t awake = 0;
        for (std::size_t i = 0; i < scenery_->clouds.size(); ++i) {
            const auto& [cloud, factor] = scenery_->clouds[i];
            const float y = BackgroundScenery::CloudHeight(i, factor, camY, Slot());
            if (cloud->ActiveInHierarchy()) {
                EXPECT_EQ(cloud->Position().y, y) << "an awake cloud at its height";
            }
            const platform::Bounds drawn = cloud->GetComponent<platform::SpriteRenderer>()->Bounds();
            const float lift = y - cloud->Position().y;  // where its picture would be at its height
            const bool shows = drawn.max.y + lift > view.min.y && drawn.min.y + lift < view.max.y;
            const bool inSight = std::abs(y - viewY) <= Sight();
            EXPECT_EQ(cloud->ActiveInHierarchy(), inSight) << "cloud at " << y;
            EXPECT_TRUE(!shows || cloud->ActiveInHierarchy()) << "a cloud in view is asleep";
            if (cloud->ActiveInHierarchy()) ++awake;
        }
        std::size_t drawnClouds = 0;
        for (const platform::Drawable* d : Scene().System<platform::RenderWorld>().InDrawingOrder())
            if (d->DrawnObject().Name() == "Cloud") ++drawnClouds;
        EXPECT_EQ(drawnClouds, awake);
        return awake;
    }
    // One frame of the sky with the camera resting at camY.
    void RestAt(float camY) {
        auto& follow = *camera_->GetObject().GetComponent<CameraController>();
        follow.SetOriginalPosition({0, camY, -10});
        scenery_->OnUpdate();
    }

    platform::Camera* camera_ = nullptr;
    BackgroundScenery* scenery_ = nullptr;
};

TEST_F(BackgroundScenerySceneTest, LaysOutTheCloudsTheLevelAsksForAndASkyThatFillsTheView) {
    const LevelTierDataSet& level = scenery_->main->CurrentLevelData();
    EXPECT_GT(scenery_->levelHeight, 0);
    EXPECT_EQ(scenery_->levelHeight, level.levelStepSize * static_cast<float>(level.levelSteps));
    const int count = BackgroundScenery::CloudCount(scenery_->bgMoveYScaler, scenery_->levelHeight, Slot());
    ASSERT_EQ(static_cast<int>(scenery_->clouds.size()), count);
    EXPECT_GT(count, 5) << "a field deep enough to keep clouds in view down the level";
    const platform::Vec3 templateScale = scenery_->cloud->LocalScale();
    for (const auto& [cloud, factor] : scenery_->clouds) {
        EXPECT_EQ(cloud->Name(), "Cloud");
        EXPECT_GE(factor, scenery_->bgMoveYScaler);
        EXPECT_LE(factor, 0.8f);
        EXPECT_FLOAT_EQ(cloud->LocalScale().x, templateScale.x * factor) << "slower clouds are smaller";
        EXPECT_EQ(cloud->GetComponent<platform::SpriteRenderer>()->color, (platform::Color{1, 1, 1, 0.5f}));
        const platform::Vec2 v = cloud->GetComponent<platform::Rigidbody>()->Velocity();
        EXPECT_GE(v.x, 0.3f * BackgroundScenery::horizontalMoveSpeed);
        EXPECT_LE(v.x, BackgroundScenery::horizontalMoveSpeed);
        EXPECT_EQ(v.y, 0);
    }

    platform::Object* sky = camera_->GetObject().Child("Sky");
    ASSERT_NE(sky, nullptr) << "hung on the camera";
    const float margin = BackgroundScenery::kSkyMargin;
    // The death beat shakes the picture alone, by up to its power on each axis.
    const float shake = DeathBeatAnim::Settings{}.shakePower;
    for (const float camY : {-1.0f, -40.0f}) {
        camera_->GetObject().SetPosition({0, camY, -10});
        const platform::Bounds drawn = sky->GetComponent<platform::SpriteRenderer>()->Bounds();
        const platform::Bounds view = camera_->ViewBounds();
        EXPECT_NEAR(drawn.min.x, view.min.x - margin, 1e-4f);
        EXPECT_NEAR(drawn.max.x, view.max.x + margin, 1e-4f);
        EXPECT_NEAR(drawn.min.y, view.min.y - margin, 1e-4f);
        EXPECT_NEAR(drawn.max.y, view.max.y + margin, 1e-4f);
        for (const platform::Vec2 offset : {platform::Vec2{shake, shake}, platform::Vec2{-shake, -shake}}) {
            EXPECT_LE(drawn.min.x, view.min.x + offset.x) << "no edge bared by the shake";
            EXPECT_GE(drawn.max.x, view.max.x + offset.x);
            EXPECT_LE(drawn.min.y, view.min.y + offset.y);
            EXPECT_GE(drawn.max.y, view.max.y + offset.y);
        }
    }
}

TEST_F(BackgroundScenerySceneTest, CloudsSitSlotsBelowTheTopAndRiseByTheirFactor) {
    const float slot = Slot();
    RestAt(0);
    const auto y = [&](std::size_t i) { return scenery_->clouds[i].first->Position().y; };
    EXPECT_FLOAT_EQ(y(0), slot) << "one slot above the camera";
    EXPECT_FLOAT_EQ(y(1), 0) << "at the camera's height";
    EXPECT_FLOAT_EQ(y(2), -slot) << "one slot below";

    // Further down the clouds in sight are those that rose into it; an asleep one is not visited.
    RestAt(-10);
    std::size_t awake = 0;
    for (std::size_t i = 0; i < scenery_->clouds.size(); ++i) {
        if (!scenery_->clouds[i].first->ActiveSelf()) continue;
        ++awake;
        const float factor = scenery_->clouds[i].second;
        EXPECT_FLOAT_EQ(y(i) - -10, 10 * factor - slot * (static_cast<float>(i) - 1))
            << "risen by factor times the camera's descent";
    }
    EXPECT_GT(awake, 0U);
}

TEST_F(BackgroundScenerySceneTest, ACloudWrapsOnlyOnceBeyondTheRightEdge) {
    platform::Object& cloud = *scenery_->clouds[1].first;
    const float reach = Reach();
    cloud.SetPosition({reach, 0, 0});
    RestAt(-10);
    EXPECT_EQ(cloud.Position().x, reach) << "exactly at the edge: not yet";
    const float height = cloud.Position().y;
    cloud.SetPosition({reach + 0.01f, 0, 0});
    RestAt(-10);
    EXPECT_EQ(cloud.Position().x, -reach);
    EXPECT_EQ(cloud.Position().y, height);
}

TEST_F(BackgroundScenerySceneTest, CloudsOutOfSightSleepAndWakeWhereTheirDriftHasTakenThem) {
    // At the top the clouds lie slot after slot below the view, the deepest out of sight. (Further down, a
    // short level's few clouds may all have risen into sight.)
    EXPECT_LT(ExpectAwakeExactlyInSight(), scenery_->clouds.size()) << "the clouds out of sight sleep";
    // The first cloud below the view that is asleep, and the camera's rest at which it reaches the camera.
    const float slot = Slot();
    std::size_t j = 2;
    while (j < scenery_->clouds.size() && scenery_->clouds[j].first->ActiveSelf()) ++j;
    ASSERT_LT(j, scenery_->clouds.size());
    platform::Object& cloud = *scenery_->clouds[j].first;
    const float camY = -slot * (static_cast<float>(j) - 1) / scenery_->clouds[j].second;
    const float x = cloud.Position().x;
    const float speed = cloud.GetComponent<platform::Rigidbody>()->Velocity().x;
    const double placed = Scene().Clock().time;

    Frames(90);
    EXPECT_EQ(cloud.Position().x, x) << "asleep, it does not move";
    camera_->GetObject().GetComponent<CameraController>()->SetOriginalPosition({0, camY, -10});
    Frames(1);
    ASSERT_TRUE(cloud.ActiveInHierarchy());
    EXPECT_NEAR(cloud.Position().y, camY, 1e-3f);
    const auto seconds = static_cast<float>(Scene().Clock().time - placed);
    EXPECT_NEAR(cloud.Position().x, cloud_field::DriftedX(x, speed * seconds, Reach()), 0.01f);
    ExpectAwakeExactlyInSight();
}

}  // namespace
