/*
 * Checks how clips turn keys into values and how an animator applies those values to objects. The
 * first test samples tracks directly; the others play clips through states and read the result
 * from the object, its children or their components. Expected values follow from the time played,
 * in steps of 0.125 s, counting the first update.
 */
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace {

using anim_testing::AnimFixture;
using anim_testing::kStep;
using anim_testing::WarningLog;
using platform::AnimationClip;
using platform::Animator;
using platform::AnimatorBuilder;
using platform::Vec3;

// Tracks are numbered in the order they were added. Position at 0.25 s lies a quarter of the way
// from 0 to 10, giving 2.5, and times outside the keys take the nearest end key. Active and Sprite
// hold a key's value until the next key's exact time, so 0.49 still gives the old one and 0.5 the
// new.
TEST(ClipTrackTest, SamplesInterpolateNumbersAndStepTheRest) {
    AnimationClip clip;
    clip.Position("", {{1, Vec3{10, 0}}, {0, Vec3{0, 0}}})  // keys in any order
        .Rotation("", {{0, 0.0f}, {2, 90.0f}})
        .Active("Child", {{0, true}, {0.5f, false}})
        .Sprite("", {{0, std::string("open")}, {0.5f, std::string("shut")}});
    const auto& t = clip.Tracks();
    struct Case {
        std::size_t track;
        float time;
        platform::AnimValue expected;
    } cases[] = {
        {0, -1, Vec3{0, 0}},
        {0, 0.25f, Vec3{2.5f, 0}},
        {0, 5, Vec3{10, 0}},
        {1, 1, 45.0f},
        {2, 0.49f, true},
        {2, 0.5f, false},
        {3, 0.49f, std::string("open")},
        {3, 3, std::string("shut")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t[c.track].Sample(c.time), c.expected) << "track " << c.track << " at " << c.time;
}

class ClipTest : public ::testing::Test, protected AnimFixture {};

// Nine steps in all make 1.125 s, which the loop brings back to 0.125 s: an eighth of the way to 8
// is 1, and Arm is active again because its key at 0.5 s lies ahead once more.
TEST_F(ClipTest, StatesSetTheirTracksOnTheObjectAndOnChildrenByPath) {
    AnimatorBuilder b("Swing");
    b.State("Swing", 1, true)
        .Clip(AnimationClip()
                  .Position("", {{0, Vec3{0, 0}}, {1, Vec3{8, 0}}})
                  .Scale("Arm/Hand", {{0, Vec3{1, 1, 1}}, {1, Vec3{3, 3, 1}}})
                  .Active("Arm", {{0, true}, {0.5f, false}}));
    platform::Object& actor = f.scene.CreateObject("Actor");
    platform::Object& arm = f.scene.CreateObject("Arm", &actor);
    platform::Object& hand = f.scene.CreateObject("Hand", &arm);
    // Added by hand instead of through Spawn, so that the children named by the clip's paths exist
    // before the first update.
    actor.AddComponent<Animator>(b.Build());

    Frames(2);  // 0.25 s
    EXPECT_EQ(actor.LocalPosition(), (Vec3{2, 0}));
    EXPECT_EQ(hand.LocalScale(), (Vec3{1.5f, 1.5f, 1}));
    EXPECT_TRUE(arm.ActiveSelf());
    Frames(2);  // 0.5 s
    EXPECT_FALSE(arm.ActiveSelf());
    Frames(5);  // 1.125 s: the loop has come round
    EXPECT_EQ(actor.LocalPosition(), (Vec3{1, 0}));
    EXPECT_TRUE(arm.ActiveSelf());
}

TEST_F(ClipTest, ATransitionBlendsTheTwoStatesByItsProgress) {
    AnimatorBuilder b("Slide");
    b.Trigger("Go");
    b.State("Left", 1, true).Clip(AnimationClip().Position("", {{0, Vec3{0, 0}}}));
    b.State("Right", 1, true)
        .Clip(AnimationClip().Position("", {{0, Vec3{8, 0}}}).Rotation("", {{0, 90.0f}}));
    // Four steps long: the first update stands at a quarter, so x is 2 of 8, and the fourth
    // reaches the whole.
    b.Transition("Left", "Right").IfTrigger("Go").Duration(4 * kStep);
    Animator& a = Spawn(b.Build());
    a.SetTrigger("Go");
    Frame();
    EXPECT_EQ(a.GetObject().LocalPosition(), (Vec3{2, 0}));
    EXPECT_FLOAT_EQ(a.GetObject().LocalRotation(), 90) << "a track only the destination has applies whole";
    Frames(3);
    EXPECT_EQ(a.GetObject().LocalPosition(), (Vec3{8, 0}));
}

// A sprite renderer in the world and an image on a canvas take a clip's colour and sprite alike.
TEST_F(ClipTest, ColourAndSpriteGoToTheSpriteRendererOrTheImage) {
    // Registered under the names the clip uses, so that its sprite keys can be found when played.
    platform::SpriteRegistry::Register("clip.open", platform::Bitmap(2, 2));
    platform::SpriteRegistry::Register("clip.shut", platform::Bitmap(2, 2));
    const platform::Color clear{1, 1, 1, 0};
    AnimatorBuilder b("Blink");
    b.State("Blink", 1, true)
        .Clip(AnimationClip()
                  .Tint("Eye", {{0, platform::Color{}}, {1, clear}})
                  .Sprite("Eye", {{0, std::string("clip.open")}, {0.5f, std::string("clip.shut")}}));
    // Generic because the two components are different types that both have color and sprite.
    // After 0.25 s alpha has gone a quarter of the way from 1 to 0, giving 0.75; after 0.5 s the
    // second sprite is due.
    const auto blink = [&](auto& eye, const char* kind) {
        Frames(2);
        EXPECT_EQ(eye.color, (platform::Color{1, 1, 1, 0.75f})) << kind;
        EXPECT_EQ(eye.sprite.Name(), "clip.open") << kind;
        Frames(2);
        EXPECT_EQ(eye.sprite.Name(), "clip.shut") << kind;
    };
    platform::Object& actor = f.scene.CreateObject("Actor");
    auto& eye = f.scene.CreateObject("Eye", &actor).AddComponent<platform::SpriteRenderer>();
    actor.AddComponent<Animator>(b.Build());
    blink(eye, "sprite renderer");

    platform::Object& face = f.scene.CreateObject("Face");
    auto& picture = f.scene.CreateObject("Eye", &face).AddComponent<platform::Image>();
    // This animator joins after the first has played, and its own time starts from zero, so the
    // same checks fit.
    face.AddComponent<Animator>(b.Build());
    blink(picture, "image");
}

TEST_F(ClipTest, AMissingPathIsReportedOnce) {
    WarningLog log;
    AnimatorBuilder b("Lost");
    b.State("S", 1, true).Clip(AnimationClip().Position("Nobody", {{0, Vec3{1, 1}}}));
    Spawn(b.Build());
    Frames(3);
    // Four updates ran, the first in Spawn, yet the missing child was reported a single time.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("'Actor': clip track \"Nobody\""), std::string::npos);
}

}  // namespace
