/*
 * Checks what applying a pickup does: on the ball it sets two animator triggers, and on the ball
 * or on another object alike the pickup is gone one frame later.
 */
#include "game/pieces/power_up.h"

#include <gtest/gtest.h>

#include "../flow/main_scene.h"
#include "platform/core/ref.h"

namespace {

class PowerUpTest : public testing_support::MainScene {
protected:
    void SetUp() override {
        MainScene::SetUp();
        Load();
        platform::Object& pickup = fixture_.scene.CreateObject("Fire");
        pickup.SetTag("Power Up");
        powerUp_ = &pickup.AddComponent<PowerUp>();
        pickup_ = &pickup;
    }

    PowerUp* powerUp_ = nullptr;
    // Turns false once the object is destroyed, so it can be tested after the frame, when the
    // plain pointer above must no longer be used.
    platform::Ref<platform::Object> pickup_;
};

TEST_F(PowerUpTest, FireSetsTheBallOnFireAndThePickupGoes) {
    EXPECT_EQ(powerUp_->type, PowerUp::Type::Fire);
    EXPECT_EQ(powerUp_->duration, 10);
    powerUp_->ApplyPowerUp(*ball_);
    EXPECT_TRUE(ballAnim_->IsTriggerSet("PowerUpFireBegin"));
    EXPECT_TRUE(ballAnim_->IsTriggerSet("Invincible"));
    fixture_.Frame();
    EXPECT_FALSE(pickup_);
}

TEST_F(PowerUpTest, APickupAppliedToSomethingElseStillGoes) {
    platform::Object& other = fixture_.scene.CreateObject("Crate");
    powerUp_->ApplyPowerUp(other);
    fixture_.Frame();
    EXPECT_FALSE(pickup_);
}

}  // namespace
