#include "game/autopilot/scene_snapshot.h"

#include <gtest/gtest.h>

#include "content/scenes/game_scene_fixture.h"
#include "game/ball/player.h"
#include "game/flow/main.h"
#include "game/levelgen/levels.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace {

// The snapshot of the shipped first level in the real gameplay scene, the ball still on its start pad above
// the first rows.
class SceneSnapshotTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        platform::Random::Seed(3);
        Open("Main");
        Frames(5);
        main = Scene().FindComponent<Main>();
        ASSERT_TRUE(main && main->player);
        ball = main->player->GetComponent<Player>();
        ASSERT_TRUE(ball);
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        Levels::tiers.reset();
    }

    // The snapshot's obstacles whose box holds the point.
    [[nodiscard]] static int CountAt(const LevelSnapshot& s, platform::Vec2 p) {
        int n = 0;
        for (const Obstacle& o : s.obstacles) n += o.box.Contains(p) ? 1 : 0;
        return n;
    }

    Main* main = nullptr;
    Player* ball = nullptr;
};

TEST_F(SceneSnapshotTest, TakesBricksAndHazardsAheadButNotPickupsOrTheFinishLine) {
    const auto s = ReadSnapshot(Scene(), *ball);
    ASSERT_TRUE(s);
    const platform::Camera* camera = platform::Camera::Main(Scene());
    EXPECT_NEAR(s->maxX - s->minX, 2 * (camera->HalfWidth() - ball->CMP_Spr->Bounds().Size().x * 0.5f), 1e-4);
    EXPECT_LT(s->gravity, 0);
    EXPECT_FLOAT_EQ(s->ballHalfSize, ball->CMP_Box->Bounds().Size().x * 0.5f);
    int bricksAhead = 0;
    for (platform::Object* o : Scene().Objects()) {
        const auto* collider = o->GetComponent<platform::Collider>();
        if (!collider || !o->ActiveInHierarchy()) continue;
        const platform::Vec2 centre = collider->Bounds().Center();
        const bool ahead = centre.y < s->ball.y && centre.y > s->ball.y - 30;
        if (!ahead) continue;
        const bool wanted = o->CompareTag("Brick") || o->CompareTag("Death");
        EXPECT_EQ(CountAt(*s, centre) > 0, wanted) << o->Path() << " tagged " << o->Tag();
        bricksAhead += o->CompareTag("Brick") ? 1 : 0;
    }
    EXPECT_GT(bricksAhead, 3) << "the first rows of the level lie ahead";
}

TEST_F(SceneSnapshotTest, ABrickWithItsColliderOffStillCounts) {
    platform::Object* brick = nullptr;
    for (platform::Object* o : Scene().FindAllWithTag("Brick"))
        if (!brick && o->Position().y < -3) brick = o;
    ASSERT_TRUE(brick);
    brick->GetComponent<platform::Collider>()->SetEnabled(false);
    const auto s = ReadSnapshot(Scene(), *ball);
    ASSERT_TRUE(s);
    EXPECT_EQ(CountAt(*s, {brick->Position().x, brick->Position().y}), 1);
}

}  // namespace
