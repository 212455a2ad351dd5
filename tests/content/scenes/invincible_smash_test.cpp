#include <gtest/gtest.h>

#include "content/scenes/game_scene_fixture.h"
#include "content/sound/sounds.h"
#include "game/ball/ball_states.h"
#include "game/ball/player.h"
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

class InvincibleSmashTest : public testing_support::GameSceneTest,
                            public ::testing::WithParamInterface<ArrivalCase> {
protected:
    [[nodiscard]] int DebrisCount() const {
        int n = 0;
        for (const platform::Object* o : Scene().Roots())
            if (o->Name() == "Explosion") ++n;
        return n;
    }
};

TEST_P(InvincibleSmashTest, InvincibleBallSmashesWithTheExplosionAndThrowsDebrisOffAStandardBrick) {
    platform::Scene& scene = OpenBuiltMain();
    platform::Object& ball = *scene.Find("Player");
    const platform::Object* brickTemplate = scene.FindTemplate(GetParam().brick);
    ASSERT_NE(brickTemplate, nullptr);
    const platform::Vec2 brickAt{0, 4};
    platform::Object& brick = scene.Instantiate(*brickTemplate, platform::Vec3{brickAt, 0});
    const float brickTop = brick.GetComponent<platform::BoxCollider>()->Bounds().max.y;
    const float ballHalf = 0.5f * (ball.GetComponent<platform::BoxCollider>()->Bounds().max.y -
                                   ball.GetComponent<platform::BoxCollider>()->Bounds().min.y);
    ball.SetPosition({brickAt.x, brickTop + ballHalf + GetParam().gap, 0});
    ball.GetComponent<platform::Rigidbody>()->SetVelocity({0, -GetParam().speed});
    ball.GetComponent<platform::Animator>()->Play(ball_states::kInvincible);
    platform::Audio::ResetCounts();
    const platform::Ref<platform::Object> brickRef(brick);

    for (int frame = 0; frame < 120 && brickRef; ++frame) Frames(1);

    EXPECT_FALSE(brickRef) << "the brick was not smashed";
    EXPECT_EQ(platform::Audio::PlayCount(content::sound::kExplosion), 1);
    EXPECT_EQ(platform::Audio::PlayCount(content::sound::kCrumple), 0);
    EXPECT_EQ(DebrisCount(), GetParam().debris ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, InvincibleSmashTest,
                         ::testing::Values(ArrivalCase{"Slow", "Brick", 2, 0.1f, true},
                                           ArrivalCase{"Fast", "Brick", 20, 0.5f, true},
                                           ArrivalCase{"Fastest", "Brick", 50, 0.5f, true},
                                           ArrivalCase{"SlowOnBreakable", "BrickBreakable", 2, 0.1f, false},
                                           ArrivalCase{"FastOnBreakable", "BrickBreakable", 20, 0.5f, false},
                                           ArrivalCase{"FastestOnBreakable", "BrickBreakable", 50, 0.5f,
                                                       false}),
                         testing_support::CaseName());

}  // namespace
