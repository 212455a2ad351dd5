/*
 * Tests a field of clouds that drifts right past a still camera and comes back in from the left.
 * Each test gets a fresh scene in which one frame has already run, so the clouds are laid out by
 * then. One test checks the layout and the drift over real frames; the other places a cloud by
 * hand and calls the update directly to check the wrap.
 */
#include "game/scenery/cloud_move.h"

#include <gtest/gtest.h>

#include "content/prefabs/scenery.h"
#include "content/register_content.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "support/scene_fixture.h"

namespace {

// The game's cloud template over a still camera of half height 5 at the origin.
class CloudMoveTest : public ::testing::Test {
protected:
    void SetUp() override {
        content::RegisterContent();
        fixture_.Build([this](platform::Scene& scene) {
            platform::Object& cam = scene.CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            cam.SetLocalPosition({0, 0, -10});
            camera_ = &cam.AddComponent<platform::Camera>();
            moves_ = &scene.CreateObject("Clouds").AddComponent<CloudMove>();
            moves_->cloud = &content::MakeCloudTemplate(scene);
            moves_->cloudTypes = content::CloudPictures();
        });
        // The build callback sets only the template and the pictures; the cloud list is read after
        // this frame.
        fixture_.Frame();
    }

    [[nodiscard]] float Slot() const {
        return moves_->cloudSpr->Bounds().Size().y + CloudMove::padddingBetweenClouds;
    }

    testing_support::SceneFixture fixture_;
    platform::Camera* camera_ = nullptr;
    CloudMove* moves_ = nullptr;
};

TEST_F(CloudMoveTest, FiveCloudsFromTheTopEdgeDownOneSlotApartDriftingRightAtFixedHeights) {
    const float top = camera_->orthographicSize, w = camera_->HalfWidth();
    const platform::Vec3 templateScale = moves_->cloud->LocalScale();
    for (std::size_t i = 0; i < moves_->clouds.size(); ++i) {
        const auto& [cloud, factor] = moves_->clouds[i];
        ASSERT_TRUE(cloud);
        EXPECT_EQ(factor, 0.8f);
        EXPECT_FLOAT_EQ(cloud->Position().y, top - static_cast<float>(i) * Slot());
        // The slack covers the frame already run: at 0.8 units a second a cloud drifts about 0.013
        // units in it.
        EXPECT_GE(cloud->Position().x, -w - 0.1f);
        EXPECT_LE(cloud->Position().x, w + 0.1f);
        EXPECT_FLOAT_EQ(cloud->LocalScale().x, templateScale.x * 0.8f);
        EXPECT_EQ(cloud->GetComponent<platform::SpriteRenderer>()->color, (platform::Color{1, 1, 1, 0.5f}));
        const float vx = cloud->GetComponent<platform::Rigidbody>()->Velocity().x;
        EXPECT_GE(vx, 0.24f);
        EXPECT_LE(vx, 0.8f);
    }
    const float before = moves_->clouds[0].first->Position().x;
    fixture_.Frames(60);
    EXPECT_GT(moves_->clouds[0].first->Position().x, before) << "drifting right";
    EXPECT_FLOAT_EQ(moves_->clouds[0].first->Position().y, top) << "heights never change";
}

TEST_F(CloudMoveTest, ACloudWrapsOnlyOnceBeyondTheRightEdgeKeepingItsHeight) {
    platform::Object& cloud = *moves_->clouds[2].first;
    // Half the sprite's width beyond the view's edge, taken from the sprite itself, so the cloud's
    // 0.8 scale does not enter.
    const float reach = moves_->cloudSpr->Bounds().Size().x * 0.5f + camera_->HalfWidth();
    const float height = cloud.Position().y;
    cloud.SetPosition({reach, height, 0});
    // No frame is run here, so physics cannot move the cloud between placing and reading it, and
    // exact comparison works.
    moves_->OnUpdate();
    EXPECT_EQ(cloud.Position().x, reach);
    cloud.SetPosition({reach + 0.01f, height, 0});
    moves_->OnUpdate();
    // The overshoot of 0.01 is dropped, not carried over to the left side.
    EXPECT_EQ(cloud.Position().x, -reach);
    EXPECT_EQ(cloud.Position().y, height);
}

}  // namespace
