/*
 * Checks the reading of a live gameplay scene into the LevelSnapshot that the landing planner
 * works on. The first fixture opens a seeded level and compares the snapshot with the scene's own
 * objects, tags and colliders. The second lets the bot play on and, after each frame with a ball,
 * reads the scene twice: once from scratch and once through a PieceIndex kept between frames. Both
 * readings must give the same obstacles in the same order.
 */
#include "game/autopilot/scene_snapshot.h"

#include <gtest/gtest.h>

#include <array>

#include "content/scenes/game_scene_fixture.h"
#include "game/autopilot/autopilot.h"
#include "game/ball/player.h"
#include "game/flow/main.h"
#include "game/levelgen/levels.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/settings.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/preferences.h"

namespace {

// The snapshot of the shipped first level in the real gameplay scene, the ball still on its start pad above
// the first rows.
class SceneSnapshotTest : public testing_support::GameSceneTest {
protected:
    // The seed is set before the scene opens so that the same level is generated each time. A
    // failed assertion here keeps the test body from running, so the bodies can use main and ball
    // unchecked.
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
        // A count, not a yes or no, so a test can also notice a piece that was taken twice.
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
    // The range is for the ball's centre, so half the drawn width comes off each side of the view:
    // a half width of 4.5 and a sprite 0.5 wide would leave 2 * (4.5 - 0.25) = 8.5. The sprite
    // sets this margin, while ballHalfSize below comes from the collider.
    EXPECT_NEAR(s->maxX - s->minX, 2 * (camera->HalfWidth() - ball->CMP_Spr->Bounds().Size().x * 0.5f), 1e-4);
    EXPECT_LT(s->gravity, 0);
    EXPECT_FLOAT_EQ(s->ballHalfSize, ball->CMP_Box->Bounds().Size().x * 0.5f);
    int bricksAhead = 0;
    for (platform::Object* o : Scene().Objects()) {
        const auto* collider = o->GetComponent<platform::Collider>();
        if (!collider || !o->ActiveInHierarchy()) continue;
        const platform::Vec2 centre = collider->Bounds().Center();
        // Only pieces whose centre is less than 30 units below the ball are judged; what the
        // snapshot does with the rest is left open.
        const bool ahead = centre.y < s->ball.y && centre.y > s->ball.y - 30;
        if (!ahead) continue;
        const bool wanted = o->CompareTag("Brick") || o->CompareTag("Death");
        // Works both ways: a brick or hazard must be covered by an obstacle box, and anything else
        // must not be. It therefore relies on no brick or hazard box lying over a pickup's centre
        // in this seeded level.
        EXPECT_EQ(CountAt(*s, centre) > 0, wanted) << o->Path() << " tagged " << o->Tag();
        bricksAhead += o->CompareTag("Brick") ? 1 : 0;
    }
    EXPECT_GT(bricksAhead, 3) << "the first rows of the level lie ahead";
}

TEST_F(SceneSnapshotTest, ABrickWithItsColliderOffStillCounts) {
    platform::Object* brick = nullptr;
    // Takes the first match in search order, which need not be the brick nearest the ball.
    for (platform::Object* o : Scene().FindAllWithTag("Brick"))
        if (!brick && o->Position().y < -3) brick = o;
    ASSERT_TRUE(brick);
    brick->GetComponent<platform::Collider>()->SetEnabled(false);
    const auto s = ReadSnapshot(Scene(), *ball);
    ASSERT_TRUE(s);
    EXPECT_EQ(CountAt(*s, {brick->Position().x, brick->Position().y}), 1);
}

// Compares by index and with exact floats, so the same pieces in another order count as different.
bool SameObstacles(const LevelSnapshot& a, const LevelSnapshot& b) {
    if (a.obstacles.size() != b.obstacles.size()) return false;
    for (std::size_t i = 0; i < a.obstacles.size(); ++i) {
        const Obstacle& x = a.obstacles[i];
        const Obstacle& y = b.obstacles[i];
        const bool same = x.box.min == y.box.min && x.box.max == y.box.max && x.velocity == y.velocity &&
                          x.accelerationY == y.accelerationY && x.kind == y.kind;
        if (!same) return false;
    }
    return true;
}

// The bot keeps the pieces it reads between frames; the planner must get from them what a reading of every
// object gives. Played on a shipped level with every kind of piece (cannons fire, bombs and breakable bricks
// blow up, ghosts fade) and on the scene reloaded for the next level.
class KeptSnapshotTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        platform::Input::Instance().Reset();
        platform::Random::Seed(11);
        // Policy and level are stored before the test opens the scene, so the level is built from
        // them.
        ASSERT_FALSE(platform::Settings::Instance().Set("tuning.policy", "hard"));
        platform::Preferences::Instance().SetInt("currentLevel", 21);
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        platform::Settings::Instance().Reset();
        platform::Input::Instance().Reset();
        Levels::tiers.reset();
    }
};

TEST_F(KeptSnapshotTest, ReadsWhatAReadingOfEveryObjectReads) {
    Open("Main");
    Autopilot bot({1, 2});
    // Lives outside the loop and across the scene reload, so a piece remembered after it is gone
    // would show up as a mismatch.
    PieceIndex kept;
    std::array<int, 4> kinds{};
    int frames = 0;
    // The cap is 7200 frames, two minutes at 60 a second, so a bot that gets stuck fails the test
    // rather than hanging it.
    for (int frame = 0; frame < 60 * 120 && !bot.Done(); ++frame) {
        bot.BeforeFrame(*app);
        Frames(1);
        // Looked up again every frame, because the reload for the next level replaces these
        // objects.
        Main* main = Scene().FindComponent<Main>();
        const Player* ball = main && main->player ? main->player->GetComponent<Player>() : nullptr;
        if (!ball) continue;
        const auto fresh = ReadSnapshot(Scene(), *ball);
        // No frame runs between the two readings, so a difference can only come from the kept
        // index.
        const auto read = ReadSnapshot(Scene(), *ball, kept);
        ASSERT_TRUE(fresh && read);
        ASSERT_TRUE(SameObstacles(*read, *fresh))
            << "frame " << frame << " of level " << main->CurrentLevel();
        for (const Obstacle& o : fresh->obstacles) ++kinds[static_cast<std::size_t>(o.kind)];
        ++frames;
    }
    // Tells a finished run from one that merely hit the frame cap.
    EXPECT_TRUE(bot.Done()) << "a level finished and the next one played";
    EXPECT_GT(frames, 300);
    // Without these counts the comparison could pass on a run that never met a bomb or a hazard.
    for (const ObstacleKind kind : {ObstacleKind::Brick, ObstacleKind::Bomb, ObstacleKind::Hazard})
        EXPECT_GT(kinds[static_cast<std::size_t>(kind)], 0) << "kind " << static_cast<int>(kind);
}

}  // namespace
