/*
 * Runs the game's cannon templates and checks when a shot is ordered, how the ball leaves and
 * whether it is heard. When fireTimer reaches fireRate the cannon sets an animator trigger, and
 * the firing animation then calls Fire, which creates the ball. Tests of timing therefore watch
 * the animator's state, while tests of the launch call Fire themselves. Spawn runs no frame and
 * Place runs one, which matters wherever frames are counted from the start.
 */
#include "game/pieces/cannon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/prefabs/cannons.h"
#include "content/register_content.h"
#include "game/levelgen/level_generation.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "support/scene_fixture.h"

namespace {

using Direction = Cannon::Direction;
using FireType = Cannon::FireType;
using platform::Object;

// The timing checks use this to turn frame counts into seconds, so it has to match the step of
// fixture_.Frame().
constexpr float kFrame = 1 / 60.0f;

// The game's own cannon templates, graph and cannon ball under a main camera of half height 5 at y = 0.
class CannonTest : public ::testing::Test {
protected:
    void SetUp() override {
        content::RegisterContent();
        // Play counts are static and would otherwise carry over from an earlier test.
        platform::Audio::ResetCounts();
        // A fixed seed makes draws from platform::Random repeat on each run.
        platform::Random::Seed(3);
        fixture_.Build([this](platform::Scene& scene) {
            Object& cam = scene.CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            cam.SetLocalPosition({0, 0, -10});
            cam.AddComponent<platform::Camera>().orthographicSize = 5;
            generation_ = &scene.CreateObject("Game").AddComponent<LevelGeneration>();
            content::MakeCannonTemplates(scene, *generation_);
        });
    }

    // A cannon placed at x, y and firing the given way, not started yet.
    Cannon& Spawn(const platform::Ref<Object>& original, float x, float y, Direction direction) {
        Object& o = fixture_.scene.Instantiate(*original, {x, y, 0});
        Cannon& cannon = *o.GetComponent<Cannon>();
        // Set before the first frame, so whatever the cannon does at its start already sees the
        // direction.
        cannon.SetCDirection(direction);
        return cannon;
    }
    // The same after its first frame.
    Cannon& Place(const platform::Ref<Object>& original, float x, float y, Direction direction) {
        Cannon& cannon = Spawn(original, x, y, direction);
        fixture_.Frame();
        return cannon;
    }
    Cannon& Place(float y = 0, Direction direction = Direction::Right) {
        return Place(generation_->PREFAB_ENEMY_SIDE_CANNON_45, -2.8f, y, direction);
    }

    std::vector<Object*> Shots() const {
        std::vector<Object*> found;
        // Looks at root objects only. An object marked for destruction can still be listed there,
        // so it is left out.
        for (Object* o : fixture_.scene.Roots())
            if (o->Name() == "CannonBall" && !o->IsDestroying()) found.push_back(o);
        return found;
    }

    static bool Shooting(const Cannon& cannon) {
        const std::string& state = cannon.CMP_Anim->CurrentStateName();
        return state == "Shoot" || state == "Shoot45";
    }

    testing_support::SceneFixture fixture_{"Main"};
    LevelGeneration* generation_ = nullptr;
};

TEST_F(CannonTest, FirstOrderComesWithinFireRateThenOneEveryFireRate) {
    for (int round = 0; round < 12; ++round) {
        Cannon& cannon = Spawn(generation_->PREFAB_ENEMY_SIDE_CANNON_45, -2.8f, 0, Direction::Right);
        std::vector<int> orders;  // frames since the cannon was placed, its first one included
        // At most 720 frames, or 12 seconds, so a cannon that never fires fails the count below
        // instead of looping for ever.
        for (int frame = 1; frame <= 3 * 60 * 4 && orders.size() < 3; ++frame) {
            // The shooting state can last several frames; only the frame that enters it counts as
            // an order.
            const bool before = Shooting(cannon);
            fixture_.Frame();
            if (Shooting(cannon) && !before) orders.push_back(frame);
        }
        ASSERT_EQ(orders.size(), 3u);
        // Orders come on whole frames, so the first may be up to one frame late.
        EXPECT_LE(orders[0] * kFrame, cannon.fireRate + kFrame);
        // An order waits for the first frame at or past fireRate, hence rounding up: a rate of
        // 2.51 seconds is 150.6 frames, so 151.
        const int period = static_cast<int>(std::ceil(cannon.fireRate / kFrame));
        for (std::size_t i = 1; i < orders.size(); ++i)
            EXPECT_NEAR(orders[i] - orders[i - 1], period, 1) << "whole frames, give or take float sums";
        fixture_.scene.Destroy(cannon.GetObject());
    }
}

TEST_F(CannonTest, OrderComesInTheFirstFrameTheTimerReachesFireRate) {
    Cannon& cannon = Place();
    // One frame leaves the timer half a frame short and the second takes it half a frame past.
    // Staying half a frame off the limit keeps float rounding from deciding the result.
    cannon.fireTimer = cannon.fireRate - 1.5f * kFrame;
    fixture_.Frame();
    EXPECT_FALSE(Shooting(cannon));
    fixture_.Frame();
    EXPECT_TRUE(Shooting(cannon));
    // Exactly zero: the half frame beyond fireRate is dropped, not carried into the next period.
    EXPECT_EQ(cannon.fireTimer, 0) << "restarts at the order, not at the launch";
}

TEST_F(CannonTest, ShotIsHeardOnlyStrictlyInsideTheViewHeight) {
    const struct {
        float y;
        bool heard;
    } cases[] = {{0, true}, {4.9f, true}, {-4.9f, true}, {5, false}, {-5, false}, {7, false}, {-30, false}};
    for (const auto& c : cases) {
        Cannon& cannon = Place(c.y);
        // The count adds up over the cases, so only its growth is compared.
        const int before = platform::Audio::PlayCount("cannon");
        cannon.Fire();
        EXPECT_EQ(platform::Audio::PlayCount("cannon") - before, c.heard ? 1 : 0) << "y " << c.y;
        fixture_.scene.Destroy(cannon.GetObject());
        fixture_.Frame();
    }
}

TEST_F(CannonTest, ShotsLeaveAtTheBarrelWithTheirVelocity) {
    // d is the share of each axis in a 45-degree shot, about 3.18, which keeps the total speed at
    // 4.5.
    const float s = 4.5f, d = s / std::sqrt(2.0f);
    const struct {
        Direction direction;
        FireType fireType;
        platform::Vec2 velocity;
    } cases[] = {
        {Direction::Right, FireType::Straight, {s, 0}},
        {Direction::Left, FireType::Straight, {-s, 0}},
        {Direction::Right, FireType::FourtyFive, {d, d}},  // up and toward the middle from the left edge
        {Direction::Left, FireType::FourtyFive, {-d, d}},
    };
    for (const auto& c : cases) {
        Cannon& cannon = Place(-1, c.direction);
        cannon.cannonBallSpeed = s;
        // Fire goes by this field, so one template can serve for both kinds of shot.
        cannon.currentFireType = c.fireType;
        cannon.Fire();
        const std::vector<Object*> shots = Shots();
        ASSERT_EQ(shots.size(), 1u);
        Object& shot = *shots.front();
        EXPECT_EQ(shot.Tag(), "Death");
        const platform::Vec2 v = shot.GetComponent<platform::Rigidbody>()->Velocity();
        EXPECT_FLOAT_EQ(v.x, c.velocity.x);
        EXPECT_NEAR(v.y, c.velocity.y, 1e-6f);
        // 0.8 of the collider's height above the cannon: the barrel's pivot.
        EXPECT_FLOAT_EQ(shot.Position().x, -2.8f);
        EXPECT_FLOAT_EQ(shot.Position().y, -1 + 0.8f * cannon.CMP_Box->Bounds().Size().y);
        // Without removing the ball, the next case would find two shots and fail its count.
        fixture_.scene.Destroy(shot);
        fixture_.scene.Destroy(cannon.GetObject());
        fixture_.Frame();
    }
    EXPECT_EQ(Cannon::ShotVelocity(static_cast<Direction>(7), static_cast<FireType>(9), 1).x,
              -std::sqrt(0.5f))
        << "an unknown direction counts as Left, an unknown kind as 45 degrees";
}

TEST_F(CannonTest, TheAnimationLaunchesTheBallWhichFliesAcrossAndGoes) {
    Cannon& cannon = Place(generation_->PREFAB_ENEMY_SIDE_CANNON_STRAIGHT, 2.8f, 0, Direction::Left);
    EXPECT_LT(cannon.GetObject().LocalScale().x, 0) << "mirrored to face the middle";
    const auto& sprite = *cannon.GetObject().GetComponent<platform::SpriteRenderer>();
    // A full timer makes the next frame give the order, without waiting out a period.
    cannon.fireTimer = cannon.fireRate;
    bool flashed = false;
    for (int i = 0; i < 60 && Shots().empty(); ++i) {
        fixture_.Frame();
        // The flash may be over before the ball is seen, so it is remembered from any frame on the
        // way.
        flashed = flashed || sprite.sprite == platform::Sprite("cannon_fire");
    }
    ASSERT_EQ(Shots().size(), 1u) << "the firing animation sends Fire";
    EXPECT_TRUE(flashed || sprite.sprite == platform::Sprite("cannon_fire")) << "with a flash";
    // Half a second at 4.5 units a second is 2.25 units, from 2.8 to about 0.55, well past the 1.8
    // checked below.
    fixture_.Frames(30);
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_LT(Shots().front()->Position().x, 1.8f) << "flying left";
    fixture_.Frames(120);  // 4.5 units a second across a view 5.6 wide
    EXPECT_TRUE(Shots().empty()) << "removed once out of the view";
    EXPECT_EQ(sprite.sprite, platform::Sprite("cannon")) << "at rest again";
}

TEST_F(CannonTest, ABothCannonDrawsEachShotAnew) {
    Cannon& cannon = Place(generation_->PREFAB_ENEMY_SIDE_CANNON_BOTH, -2.8f, 0, Direction::Right);
    std::vector<FireType> kinds;
    for (int i = 0; i < 24; ++i) {
        cannon.fireTimer = cannon.fireRate;
        // Called directly, without a frame, so the animator does not run and use up the trigger
        // before it is read.
        cannon.OnUpdate();
        kinds.push_back(cannon.currentFireType);
        EXPECT_TRUE(cannon.CMP_Anim->IsTriggerSet(kinds.back() == FireType::Straight ? "Fire" : "Fire45"));
        // Both are cleared because nothing consumes them here; a leftover one could satisfy a
        // later check wrongly.
        cannon.CMP_Anim->ResetTrigger("Fire");
        cannon.CMP_Anim->ResetTrigger("Fire45");
    }
    int straight = 0, repeats = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        straight += kinds[i] == FireType::Straight ? 1 : 0;
        // Compares neighbours: strict alternation would give 0 repeats even with 12 shots of each
        // kind.
        repeats += i > 0 && kinds[i] == kinds[i - 1] ? 1 : 0;
    }
    EXPECT_GT(straight, 0);
    EXPECT_LT(straight, 24);
    EXPECT_GT(repeats, 0) << "the kinds do not strictly alternate";
}

}  // namespace
