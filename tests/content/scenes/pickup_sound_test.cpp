/*
 * Lets the ball fall onto a star or a fire power-up and checks that the pickup disappears and its
 * chime plays exactly once. The test places both by hand in a built level, runs frames until the
 * pickup is destroyed, then a few more, and reads the play count of the audio system.
 */
#include <gtest/gtest.h>

#include "content/scenes/game_scene_fixture.h"
#include "content/sound/sounds.h"
#include "game/common/ball_states.h"
#include "game/flow/main.h"
#include "game/pieces/coin.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "support/case_name.h"

namespace {

struct PickupCase {
    const char* name;
    const char* pickup;  // the template
};

class PickupSoundTest : public testing_support::GameSceneTest,
                        public ::testing::WithParamInterface<PickupCase> {};

// A star or a fire power-up in the ball's way: the ball takes it, and its chime plays once.
TEST_P(PickupSoundTest, TakingAPickupPlaysItsChimeOnce) {
    platform::Scene& scene = OpenBuiltMain();
    platform::Object& ball = *scene.Find("Player");
    const platform::Object* pickupTemplate = scene.FindTemplate(GetParam().pickup);
    ASSERT_NE(pickupTemplate, nullptr);
    // In the open below the start pad, the pickup under the falling ball.
    ball.SetPosition({1, -3, 0});
    // The two centres are 1.5 units apart, so even at the starting speed of 4 the ball arrives in
    // under 0.4 seconds.
    ball.GetComponent<platform::Rigidbody>()->SetVelocity({0, -4});
    ball.GetComponent<platform::Animator>()->Play(ball_states::kNormalFalling);
    platform::Object& pickup = scene.Instantiate(*pickupTemplate, platform::Vec3{1, -4.5f, 0});
    if (auto* coin = pickup.GetComponent<Coin>()) coin->main = scene.FindComponent<Main>();
    // Clears what loading the level may have played, so the count below starts at zero.
    platform::Audio::ResetCounts();
    const platform::Ref<platform::Object> pickupRef(pickup);

    // The reference empties when the pickup is destroyed and ends the loop; 120 frames is the
    // limit if the ball misses.
    for (int frame = 0; frame < 120 && pickupRef; ++frame) Frames(1);
    // Extra frames after the pickup is gone, so that a second chime would be counted.
    Frames(3);

    EXPECT_FALSE(pickupRef) << "the ball never took the pickup";
    EXPECT_EQ(platform::Audio::PlayCount(content::sound::kPickup), 1);
}

INSTANTIATE_TEST_SUITE_P(Pickups, PickupSoundTest,
                         ::testing::Values(PickupCase{"Star", "Star"}, PickupCase{"Fire", "PowerUpFire"}),
                         testing_support::CaseName());

}  // namespace
