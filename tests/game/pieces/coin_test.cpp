/*
 * Checks a star pickup: the ball's touch adds one star to the count, leaves a burst and removes
 * the star, while another body changes nothing. Touch moves a body onto the star and runs frames,
 * so the contact arrives through the physics and not by a direct call.
 */
#include "game/pieces/coin.h"

#include <gtest/gtest.h>

#include <vector>

#include "../flow/main_scene.h"
#include "platform/core/ref.h"

namespace {

class CoinTest : public testing_support::MainScene {
protected:
    void SetUp() override {
        MainScene::SetUp();
        Load();
        platform::Scene& scene = fixture_.scene;
        // Bursts() searches for this same name, so the template itself must stay out of the
        // scene's roots.
        smash_ = &scene.CreateTemplate("CoinSmash");
        platform::Object& star = scene.CreateObject("Star");
        // The odd depth of 0.5 shows that the burst takes over z as well.
        star.SetPosition({3, -3, 0.5f});
        star.AddComponent<platform::BoxCollider>().SetTrigger(true);
        Coin& coin = star.AddComponent<Coin>();
        coin.main = main_;
        coin.coinSmash = smash_;
        star_ = &star;
        fixture_.Frame();
    }
    // Moves a body onto the star and lets the physics see it.
    void Touch(platform::Object& body) {
        // Reads the star's position, so the star must still exist.
        body.SetPosition(star_->Position());
        fixture_.Frames(3);
    }
    [[nodiscard]] std::vector<platform::Object*> Bursts() const {
        std::vector<platform::Object*> found;
        for (platform::Object* o : fixture_.scene.Roots())
            if (o->Name() == "CoinSmash") found.push_back(o);
        return found;
    }

    platform::Object* smash_ = nullptr;
    platform::Ref<platform::Object> star_;
};

TEST_F(CoinTest, TheBallTakesOneStarAndLeavesABurst) {
    Touch(*ball_);
    EXPECT_EQ(main_->NumStarsCollected(), 1);
    EXPECT_FALSE(star_) << "the pickup removes itself";
    ASSERT_EQ(Bursts().size(), 1u);
    EXPECT_EQ(Bursts()[0]->Position(), (platform::Vec3{3, -3, 0.5f}));
    fixture_.Frames(10);
    EXPECT_EQ(main_->NumStarsCollected(), 1) << "no further star once removed";
}

TEST_F(CoinTest, AnythingElseLeavesItAlone) {
    platform::Object& brick = fixture_.scene.CreateObject("Brick");
    brick.SetTag("Brick");
    // Without gravity the brick stays on the star instead of falling off it.
    brick.AddComponent<platform::Rigidbody>().SetGravityScale(0);
    brick.AddComponent<platform::BoxCollider>();
    Touch(brick);
    EXPECT_TRUE(star_);
    EXPECT_EQ(main_->NumStarsCollected(), 0);
    EXPECT_TRUE(Bursts().empty());
}

}  // namespace
