/*
 * Builds the showcase animation in a bare scene, clicks its star and follows the animator from
 * idle through the pop to the golden idle, checking the chime and the glow on the way.
 */
#include "content/scenes/showcase_anim.h"

#include <gtest/gtest.h>

#include "content/sound/sounds.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "support/scene_fixture.h"

namespace {

TEST(ShowcaseAnimTest, AClickPopsTheStarWithAChimeAndTurnsItGolden) {
    content::sound::RegisterSounds();
    platform::Audio::ResetCounts();
    testing_support::SceneFixture f("Showcase");
    f.Build([](platform::Scene& s) { content::AddShowcaseAnimation(s); });
    platform::Object* star = f.scene.Find("AnimatedStar");
    ASSERT_NE(star, nullptr);
    auto& anim = *star->GetComponent<platform::Animator>();
    // The star must have settled in its idle state before the click, or the later states would
    // prove nothing about it.
    f.Frames(10);
    EXPECT_TRUE(anim.IsInState("Idle"));

    star->SendAction("Click");
    f.Frames(12);  // into the pop, past its chime
    EXPECT_TRUE(anim.IsInState("Pop"));
    EXPECT_EQ(platform::Audio::PlayCount(content::sound::kPickup), 1);
    f.Frames(60);
    EXPECT_TRUE(anim.IsInState("GoldenIdle"));
    EXPECT_TRUE(star->Find("Body/Glow")->ActiveSelf());
}

}  // namespace
