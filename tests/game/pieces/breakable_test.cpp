#include "game/pieces/breakable.h"

#include <gtest/gtest.h>

#include "pieces_fixture.h"
#include "platform/render/particle_system.h"

namespace {

using namespace pieces_testing;

class BreakableTest : public PiecesScene {
protected:
    Object& BrickOf(bool permanently, Vec2 at = {0, -3}) {
        return Copy(permanently ? generation->PREFAB_BRICK_BREAKABLE : generation->PREFAB_BRICK, at);
    }
    static Breakable& Of(Object& brick) { return *brick.GetComponent<Breakable>(); }
};

TEST_F(BreakableTest, BreaksByBallStateContactKindAndPermanence) {
    enum class Contact { Trigger, Collision };
    struct Case {
        const char* state;
        bool permanently;
        Contact contact;
        bool breaks;
        int crumples;
        int explosions;
    };
    const Case cases[] = {
        {s::kNormalFalling, false, Contact::Trigger, false, 0, 0},
        {s::kBouncing, false, Contact::Trigger, false, 0, 0},
        {s::kInvincible, false, Contact::Trigger, false, 0, 0},
        {s::kPowerUpFireFalling, false, Contact::Trigger, true, 0, 0},
        {s::kNormalFalling, true, Contact::Trigger, true, 1, 0},
        {s::kInvincible, true, Contact::Trigger, true, 1, 0},
        {s::kPowerUpFireFalling, true, Contact::Trigger, true, 0, 0},
        {s::kNormalFalling, false, Contact::Collision, false, 0, 0},
        {s::kNormalFalling, true, Contact::Collision, false, 0, 0},
        {s::kPowerUpFireFalling, true, Contact::Collision, false, 0, 0},
        {s::kInvincible, false, Contact::Collision, true, 0, 1},
        {s::kInvincible, true, Contact::Collision, true, 0, 1},
    };
    StartWithPieces();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.permanently ? " permanently" : "") +
                     (c.contact == Contact::Trigger ? " trigger" : " collision"));
        Object& brick = BrickOf(c.permanently);
        platform::Ref<Object> kept = &brick;
        Frame();
        Enter(c.state);
        if (c.contact == Contact::Trigger)
            Of(brick).OnTriggerBegin(box());
        else
            Of(brick).OnCollisionBegin(BallHit());
        EXPECT_EQ(brick.IsDestroying(), c.breaks);
        EXPECT_EQ(platform::Audio::PlayCount(sound::kCrumple), c.crumples);
        EXPECT_EQ(platform::Audio::PlayCount(sound::kExplosion), c.explosions);
        Frame();
        EXPECT_EQ(!kept, c.breaks);
        NextPiecesCase();
    }
}

TEST_F(BreakableTest, OnlyTheBallBreaksABrickAndOnlyOnce) {
    StartWithPieces();
    Object& brick = BrickOf(true);
    Frame();
    Object& other = scene().CreateObject("Crate");
    auto& crate = other.AddComponent<platform::BoxCollider>();
    Enter(s::kInvincible);
    Of(brick).OnTriggerBegin(crate);
    EXPECT_FALSE(brick.IsDestroying());
    // Both of the brick's colliders report the ball in one step: one shatter, one sound.
    Of(brick).OnTriggerBegin(box());
    Of(brick).OnTriggerStay(box());
    Of(brick).OnCollisionBegin(BallHit());
    EXPECT_EQ(platform::Audio::PlayCount(sound::kCrumple) + platform::Audio::PlayCount(sound::kExplosion), 1);
    EXPECT_EQ(Named("BrickBreakableShatter").size(), 1u);
}

// Through the physics: by the time the brick hears of the touch, the solver has stopped a landing ball and
// its bounce has sent it back up, yet the shards go the way the ball came in.
TEST_F(BreakableTest, ShardsFollowTheVelocityTheBallCameInWith) {
    struct Case {
        const char* name;
        const char* state;
        bool permanently;
        float y;   // the ball's start, the brick's centre being at y = -2
        float vy;  // its velocity, constant without gravity
        platform::FloatRange x;
        platform::FloatRange shardsY;
    };
    const Case cases[] = {
        {"landing", s::kNormalFalling, true, -1.3f, -8, {16, -16}, -12},
        {"smashing", s::kInvincible, false, -1.3f, -12, {24, -24}, -18},
        {"from below", s::kNormalFalling, true, -2.8f, 4, {-8, 8}, 6},
        {"at rest in the trigger", s::kNormalFalling, true, -1.535f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithPieces();
        Object& brick = BrickOf(c.permanently, {1, -2});
        const std::string shatter = brick.Name() + "Shatter";
        Frame();
        Enter(c.state);
        Place({1, c.y}, {0, c.vy});
        for (int i = 0; i < 30 && Named(shatter).empty(); ++i) Frame();
        const std::vector<Object*> shards = Named(shatter);
        ASSERT_EQ(shards.size(), 1u);
        EXPECT_EQ(shards[0]->Position(), (platform::Vec3{1, -2, 0}));
        const auto& ps = *shards[0]->GetComponent<platform::ParticleSystem>();
        EXPECT_EQ(ps.velocityOverLifetimeX, c.x);
        EXPECT_EQ(ps.velocityOverLifetimeY, c.shardsY);
        NextCase();
    }
}

TEST_F(BreakableTest, SpawnExplosionLeavesDebrisWithItsColliderOff) {
    StartWithPieces();
    Object& brick = BrickOf(false, {2, -1});
    Frame();
    Of(brick).SpawnExplosion();
    const std::vector<Object*> debris = Named("Debris");
    ASSERT_EQ(debris.size(), 1u);
    EXPECT_EQ(debris[0]->Position(), (platform::Vec3{2, -1, 0}));
    EXPECT_FALSE(brick.IsDestroying());
}

// The real templates through the physics. A ball that reaches the trigger (a little larger than the brick)
// before the solid box: an ordinary ball crumbles a breakable brick, the fire burns through a standard one,
// and an invincible ball gets the ball's own rule for such a brick (a bounce and its debris). A fast
// invincible ball reaches the solid box too and smashes the brick.
TEST_F(BreakableTest, TheTemplatesTriggersReachTheBallThroughThePhysics) {
    struct Case {
        const char* state;
        bool permanently;
        float speed;  // downward, units per second
        bool breaks;
        bool debris;
    };
    const Case cases[] = {
        {s::kNormalFalling, true, 0, true, false},       {s::kNormalFalling, false, 0, false, false},
        {s::kPowerUpFireFalling, false, 0, true, false}, {s::kInvincible, false, 0, false, true},
        {s::kInvincible, false, 12, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.speed));
        StartWithPieces();
        platform::Ref<Object> brick = &BrickOf(c.permanently, {0, -2});
        Frame();
        Enter(c.state);
        // The ball at rest with its bottom inside the trigger, above the solid top at -1.8125; the fast one
        // higher up.
        Place({0, c.speed > 0 ? -1.3f : -1.535f}, {0, -c.speed});
        Frames(6);
        EXPECT_EQ(!brick, c.breaks);
        EXPECT_EQ(!Named("Explosion").empty(), c.debris);
        NextCase();
    }
}

TEST_F(BreakableTest, WhichTemplatesBreak) {
    StartWithPieces();
    struct Case {
        const char* name;
        const platform::Ref<Object>& prefab;
        bool breakable;
        bool permanently;
    };
    const Case cases[] = {
        {"standard", generation->PREFAB_BRICK, true, false},
        {"breakable", generation->PREFAB_BRICK_BREAKABLE, true, true},
        {"moving", generation->PREFAB_BRICK_HORIZONTAL_SCROLLING, true, false},
        {"hinged", generation->PREFAB_BRICK_HINGE, true, false},
        {"bomb", generation->PREFAB_BRICK_BOMB, false, false},
        {"ghost", generation->PREFAB_BRICK_GHOST, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* breakable = c.prefab->GetComponent<Breakable>();
        ASSERT_EQ(breakable != nullptr, c.breakable);
        if (!breakable) continue;
        EXPECT_EQ(breakable->permanentlyBreakable, c.permanently);
        // The solid box first (the generator measures it), the larger trigger after it.
        std::vector<const platform::BoxCollider*> boxes;
        for (const auto& component : c.prefab->Components())
            if (auto* b = dynamic_cast<const platform::BoxCollider*>(component.get())) boxes.push_back(b);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_FALSE(boxes[0]->IsTrigger());
        EXPECT_TRUE(boxes[1]->IsTrigger());
        EXPECT_GT(boxes[1]->Size().x, boxes[0]->Size().x);
        EXPECT_GT(boxes[1]->Size().y, boxes[0]->Size().y);
    }
}

}  // namespace
