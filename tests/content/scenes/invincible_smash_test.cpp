#include <gtest/gtest.h>

#include "content/scenes/game_scene_fixture.h"
#include "content/sound/sounds.h"
#include "game/ball/player.h"
#include "game/common/ball_states.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "support/case_name.h"

namespace {

struct ArrivalCase {
    const char* name;
    const char* brick;  // the template
    float speed;        // world units per second, downward
    float gap;          // between the ball's bottom and the brick's top when it is let go
    bool debris;
};

class SmashScene : public testing_support::GameSceneTest {
protected:
    [[nodiscard]] int DebrisCount() const {
        int n = 0;
        for (const platform::Object* o : Scene().Roots())
            if (o->Name() == "Explosion") ++n;
        return n;
    }
    // In a freshly built "Main", a copy of the brick template at (0, 4) and the invincible ball let go
    // above it, gap units clear of its top, falling at speed units per second.
    platform::Ref<platform::Object> DropInvincibleBall(const char* brickName, float speed, float gap) {
        platform::Scene& scene = OpenBuiltMain();
        platform::Object& ball = *scene.Find("Player");
        const platform::Object* brickTemplate = scene.FindTemplate(brickName);
        EXPECT_NE(brickTemplate, nullptr);
        if (!brickTemplate) return {};
        const platform::Vec2 brickAt{0, 4};
        platform::Object& brick = scene.Instantiate(*brickTemplate, platform::Vec3{brickAt, 0});
        const float brickTop = brick.GetComponent<platform::BoxCollider>()->Bounds().max.y;
        const float ballHalf = 0.5f * (ball.GetComponent<platform::BoxCollider>()->Bounds().max.y -
                                       ball.GetComponent<platform::BoxCollider>()->Bounds().min.y);
        ball.SetPosition({brickAt.x, brickTop + ballHalf + gap, 0});
        ball.GetComponent<platform::Rigidbody>()->SetVelocity({0, -speed});
        ball.GetComponent<platform::Animator>()->Play(ball_states::kInvincible);
        platform::Audio::ResetCounts();
        return brick;
    }
};

class InvincibleSmashTest : public SmashScene, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(InvincibleSmashTest, InvincibleBallSmashesWithTheExplosionAndThrowsDebrisOffAStandardBrick) {
    const platform::Ref<platform::Object> brickRef =
        DropInvincibleBall(GetParam().brick, GetParam().speed, GetParam().gap);
    ASSERT_TRUE(brickRef);

    for (int frame = 0; frame < 120 && brickRef; ++frame) Frames(1);

    EXPECT_FALSE(brickRef) << "the brick was not smashed";
    EXPECT_EQ(platform::Audio::PlayCount(content::sound::kExplosion), 1);
    EXPECT_EQ(platform::Audio::PlayCount(content::sound::kCrumple), 0);
    EXPECT_EQ(platform::Audio::PlayCount(content::sound::kCreak), 0)
        << "a smashed brick keeps no hinge to creak";
    EXPECT_EQ(DebrisCount(), GetParam().debris ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, InvincibleSmashTest,
                         ::testing::Values(ArrivalCase{"Slow", "Brick", 2, 0.1f, true},
                                           ArrivalCase{"Fast", "Brick", 20, 0.5f, true},
                                           ArrivalCase{"Fastest", "Brick", 50, 0.5f, true},
                                           ArrivalCase{"SlowOnBreakable", "BrickBreakable", 2, 0.1f, false},
                                           ArrivalCase{"FastOnBreakable", "BrickBreakable", 20, 0.5f, false},
                                           ArrivalCase{"FastestOnBreakable", "BrickBreakable", 50, 0.5f,
                                                       false},
                                           ArrivalCase{"SlowOnHinged", "BrickHinge", 2, 0.1f, true},
                                           ArrivalCase{"FastOnHinged", "BrickHinge", 20, 0.5f, true}),
                         testing_support::CaseName());

// A slow frame runs several physics steps; the smashed brick stays in the simulation until the frame ends,
// yet the ball meets it once: one landing sound and one lot of debris, wherever in the frame the landing
// falls.
TEST_F(SmashScene, ASlowFrameSmashesWithOneLandingAndOneDebris) {
    constexpr float kTwentyFramesASecond = 0.05f;
    for (float gap = 0.3f; gap < 0.9f; gap += 0.05f) {
        SCOPED_TRACE(gap);
        const platform::Ref<platform::Object> brickRef = DropInvincibleBall("Brick", 20, gap);
        ASSERT_TRUE(brickRef);
        for (int frame = 0; frame < 30 && brickRef; ++frame) app->Frame(kTwentyFramesASecond);
        app->Frame(kTwentyFramesASecond);
        EXPECT_FALSE(brickRef);
        EXPECT_EQ(platform::Audio::PlayCount(content::sound::kPop), 1);
        EXPECT_EQ(DebrisCount(), 1);
    }
}

}  // namespace
