/*
 * Checks what the ball does when something touches it: hazards, brick tops, the finish line,
 * power-ups and breakable bricks, and the death and revival that can follow. The tests put the
 * ball into an animator state, build an object to touch, and mostly call the player's contact
 * handlers or actions directly; a few step frames and let the physics make the contact. The
 * outcome is then read from animator triggers, velocities, sprites, haptic pulses and local
 * analytics events. Table tests call Start at the head of each case and NextCase at its end, since
 * pulses and events are counted per case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ball_fixture.h"
#include "game/pieces/breakable.h"
#include "game/pieces/power_up.h"
#include "platform/physics/collision.h"

namespace {

using ball_testing::BallScene;
using ball_testing::kFireSeconds;
using ball_testing::kFrame;
using platform::Object;
using platform::Vec2;
using platform::Vec3;
namespace s = ball_states;
namespace p = ball_params;

class PlayerContactsTest : public BallScene {
protected:
    // The base fixture has to be set up first. Haptics are then switched to supported, because
    // many of these tests count pulses.
    void SetUp() override {
        BallScene::SetUp();
        ASSERT_FALSE(platform::Settings::Instance().Set("haptics.supported", "true"));
    }
    // A static box out of the ball's way, so only the calls a test makes reach the ball.
    Object& Thing(const char* name, const char* tag, Vec2 at = {100, 0}, bool trigger = true) {
        Object& o = scene().CreateObject(name);
        o.SetTag(tag);
        o.SetPosition({at.x, at.y, 0});
        // ColliderOf and Hit look this component up again later, so an object handed to them needs
        // a BoxCollider. The fixture's finish line is handed to both as well.
        o.AddComponent<platform::BoxCollider>().SetTrigger(trigger);
        return o;
    }
    platform::Collider& ColliderOf(Object& o) { return *o.GetComponent<platform::BoxCollider>(); }
    // One contact is all the handlers get. The normal tells which side was hit, {0, 1} being a
    // top, and relativeY sets the strength of the landing pulse. The collision only points at the
    // other object, which must stay alive while it is used.
    static platform::Collision Hit(Object& other, Vec2 normal, float relativeY = -7) {
        platform::Collision c;
        c.otherObject = &other;
        c.otherCollider = other.GetComponent<platform::BoxCollider>();
        c.contacts[0].normal = normal;
        c.contactCount = 1;
        c.relativeVelocity = {0, relativeY};
        return c;
    }
    // Reads the trigger that death sets, so it is asked right after the call that may kill, before
    // another frame is stepped. Tests that let frames run check for the kDeath state instead.
    [[nodiscard]] bool Died() const {
        return ball->GetComponent<platform::Animator>()->IsTriggerSet(p::kDie);
    }
    [[nodiscard]] static int Events(const char* name) {
        int n = 0;
        for (const auto& e : platform::Services::Local().analytics.Events())
            if (e["event"] == name) ++n;
        return n;
    }
    // Finds debris by object name, so renaming the "Explosion" object would make this return
    // nothing. The pointers belong to the scene.
    [[nodiscard]] std::vector<Object*> Debris() const {
        std::vector<Object*> out;
        for (Object* o : fixture_->scene.Objects())
            if (o->Name() == "Explosion") out.push_back(o);
        return out;
    }
    // Steps until the blend out of "Bouncing" runs.
    void IntoTransition() {
        Enter(s::kBouncing);
        // The limit of 30 frames keeps a missing blend from looping for ever. A failed ASSERT
        // leaves only this helper, not the test that called it.
        for (int i = 0; i < 30 && !anim().IsInTransition(); ++i) Frame();
        ASSERT_TRUE(anim().IsInTransition());
    }
};

// A refused hazard must leave no trace at all: neither the die trigger nor a "level_fail" event.
// An accepted one logs the event exactly once.
TEST_F(PlayerContactsTest, HazardKillsOnlyAFallingOrBouncingBall) {
    struct Case {
        const char* state;
        bool dies;
    };
    const Case cases[] = {
        {s::kNormalFalling, true},
        {s::kBouncing, true},
        {s::kMenu, false},
        {s::kInvincible, false},
        {s::kPowerUpFireFalling, false},
        {s::kWaitingForLevelGeneration, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Start();
        Object& spike = Thing("Spike", ball_tags::kDeath);
        Enter(c.state);
        player().OnTriggerBegin(ColliderOf(spike));
        EXPECT_EQ(Died(), c.dies);
        EXPECT_EQ(Events("level_fail"), c.dies ? 1 : 0);
        NextCase();
    }
}

TEST_F(PlayerContactsTest, HazardStillTouchedKillsOnceTheBallFallsAgain) {
    Start();
    Object& spike = Thing("Spike", ball_tags::kDeath);
    Enter(s::kMenu);
    player().OnTriggerBegin(ColliderOf(spike));
    // The first touch was ignored in the menu, and a blend counts as no state at all, so the stay
    // call is refused here too. Only once the blend is over does a further stay call kill, which
    // is why hazards must be handled on stay as well as on begin.
    IntoTransition();
    player().OnTriggerStay(ColliderOf(spike));
    EXPECT_FALSE(Died());
    Frames(10);
    ASSERT_TRUE(player().IsIn(s::kNormalFalling));
    player().OnTriggerStay(ColliderOf(spike));
    EXPECT_TRUE(Died());
}

TEST_F(PlayerContactsTest, HazardTouchedThroughThePhysicsKillsTheBall) {
    Start();
    Enter(s::kNormalFalling);
    // The hazard is placed on the ball instead of out of its way, so the physics reports the touch
    // and no handler is called by hand.
    Thing("Spike", ball_tags::kDeath, {0, 0});
    Frame();
    Frame();
    EXPECT_TRUE(player().IsIn(s::kDeath));
    EXPECT_EQ(drawn().sprite, skin().SpriteDead());
}

// A bounce needs the brick tag, a landing state and a normal of exactly {0, 1}. In the tilted case
// 0.99999999f rounds to 1 as a float, so the x of 0.0001 alone makes the difference: the
// comparison has no tolerance.
TEST_F(PlayerContactsTest, LandingBouncesOnlyOnABrickTopInALandingState) {
    struct Case {
        const char* name;
        const char* state;
        Vec2 normal;
        const char* tag;
        bool bounces;
    };
    const Case cases[] = {
        {"falling onto a top", s::kNormalFalling, {0, 1}, ball_tags::kBrick, true},
        {"in the menu", s::kMenu, {0, 1}, ball_tags::kBrick, true},
        {"invincible", s::kInvincible, {0, 1}, ball_tags::kBrick, true},
        {"already bouncing", s::kBouncing, {0, 1}, ball_tags::kBrick, false},
        {"waiting for the level", s::kWaitingForLevelGeneration, {0, 1}, ball_tags::kBrick, false},
        {"a brick's side", s::kNormalFalling, {1, 0}, ball_tags::kBrick, false},
        {"a brick's underside", s::kNormalFalling, {0, -1}, ball_tags::kBrick, false},
        {"a slightly tilted top", s::kNormalFalling, {0.0001f, 0.99999999f}, ball_tags::kBrick, false},
        {"not a brick", s::kNormalFalling, {0, 1}, "Untagged", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Object& brick = Thing("Brick", c.tag, {100, 0}, false);
        Enter(c.state);
        // Both parts differ from the bounce velocity {0, 1.5}, so the check below also shows that
        // a bounce drops the sideways speed.
        body().SetVelocity({2, -7});
        player().OnCollisionBegin(Hit(brick, c.normal, -10));
        EXPECT_EQ(player().lastBrickContact.Get() == &brick, c.bounces);
        EXPECT_EQ(body().Velocity() == (Vec2{0, 1.5f}), c.bounces);
        EXPECT_EQ(anim().IsTriggerSet(p::kBounce), c.bounces);
        ASSERT_EQ(haptics().Pulses(), c.bounces ? 1 : 0);
        if (c.bounces) {
            EXPECT_FLOAT_EQ(haptics().LastPulse().intensity, 0.2f);  // |-10 / -50|
            EXPECT_EQ(haptics().LastPulse().sharpness, 1);
        }
        NextCase();
    }
}

// The intensity is |relativeY| / 50, at most 1: 4.5 gives 0.09, 75 would give 1.5 and is cut to 1,
// and 6 gives 0.12 because the sign does not matter. A speed of 4 is too soft and gives no pulse,
// so the threshold lies between 4 and 4.5.
TEST_F(PlayerContactsTest, BounceGivesAPulseOnlyForAHardLanding) {
    struct Case {
        float relativeY;
        int pulses;
        float intensity;
    };
    for (const Case& c : {Case{-4, 0, 0}, Case{-4.5f, 1, 0.09f}, Case{-75, 1, 1}, Case{6, 1, 0.12f}}) {
        Start();
        player().Bounce(c.relativeY);
        ASSERT_EQ(haptics().Pulses(), c.pulses) << c.relativeY;
        if (c.pulses) {
            EXPECT_FLOAT_EQ(haptics().LastPulse().intensity, c.intensity);
        }
        NextCase();
    }
}

TEST_F(PlayerContactsTest, BallDroppedOnABrickBouncesAndRemembersIt) {
    Start();
    scene().System<platform::PhysicsWorld>().SetGravity({0, -9.81f});
    Object& brick = Thing("Brick", ball_tags::kBrick, {0, -1}, false);
    brick.GetComponent<platform::BoxCollider>()->SetSize({2, 0.5f});
    Enter(s::kNormalFalling);
    // Stops in the frame of the contact, so the velocity is still exactly the 1.5 set by the
    // bounce and gravity has not yet slowed it.
    for (int i = 0; i < 120 && !player().lastBrickContact; ++i) Frame();
    ASSERT_EQ(player().lastBrickContact.Get(), &brick);
    EXPECT_EQ(body().Velocity(), (Vec2{0, 1.5f}));
    EXPECT_TRUE(player().IsIn(s::kBouncing));
    // The splash sits under the ball and plays.
    const auto* splash = player().brickSplashPs->GetComponent<platform::ParticleSystem>();
    EXPECT_TRUE(splash->IsPlaying());
    EXPECT_NEAR(player().brickSplashPs->Position().y, ball->Position().y - 0.125f, 1e-5f);
}

TEST_F(PlayerContactsTest, StartMakesTheBallsOwnCopiesOfSoundsAndSplash) {
    Start();
    EXPECT_EQ(player().pop->GetObject().Parent(), ball);
    EXPECT_EQ(player().death->GetObject().Parent(), ball);
    Object& splash = *player().brickSplashPs;
    EXPECT_NE(&splash, splashTemplate);
    EXPECT_FALSE(splash.IsTemplate());
    // Without a parent the splash does not travel with the ball, so a bounce has to move it under
    // the ball before playing it. Until then it stays paused.
    EXPECT_EQ(splash.Parent(), nullptr);
    EXPECT_EQ(splash.Position(), (Vec3{0, -0.25f, 0}));
    EXPECT_TRUE(splash.GetComponent<platform::ParticleSystem>()->IsPaused());
}

// Both kinds of contact win and bounce the ball, but only the solid one gives a pulse. That pulse
// has full strength 1; the landing formula would give 30 / 50 = 0.6 here, so the ordinary bounce
// pulse must not be the one sent.
TEST_F(PlayerContactsTest, FinishLineAsATriggerOrASolidWinsWithItsOwnPulse) {
    struct Case {
        bool trigger;
        int pulses;
    };
    for (const Case& c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.trigger);
        Start();
        Enter(s::kNormalFalling);
        if (c.trigger)
            player().OnTriggerBegin(ColliderOf(*finishLine));
        else
            player().OnCollisionBegin(Hit(*finishLine, {0, 1}, -30));
        EXPECT_TRUE(anim().GetBool(p::kWin));
        EXPECT_EQ(drawn().sprite, skin().SpriteWin());
        EXPECT_EQ(body().Velocity(), (Vec2{0, 1.5f}));
        ASSERT_EQ(haptics().Pulses(), c.pulses);
        if (c.pulses) {
            EXPECT_EQ(haptics().LastPulse().intensity, 1);
        }
        // The winning state completes the level when it is entered.
        Frame();
        EXPECT_TRUE(player().IsIn(s::kWin));
        EXPECT_EQ(Events("level_complete"), 1);
        EXPECT_EQ(platform::Preferences::Instance().GetInt("currentLevel"), 2);
        // Won: the finish line is not handled again.
        body().SetVelocity({0, -3});
        // Handling the line once more would set the upward 1.5 again, so an unchanged -3 proves
        // that the contact was ignored.
        player().OnTriggerStay(ColliderOf(*finishLine));
        EXPECT_EQ(body().Velocity(), (Vec2{0, -3}));
        NextCase();
    }
}

TEST_F(PlayerContactsTest, PowerUpIsTakenOnlyOutsideATransition) {
    Start();
    Object& pickup = Thing("FirePowerUp", ball_tags::kPowerUp);
    pickup.AddComponent<PowerUp>();
    IntoTransition();
    player().OnTriggerBegin(ColliderOf(pickup));
    EXPECT_FALSE(pickup.IsDestroying());
    EXPECT_FALSE(anim().IsTriggerSet(p::kPowerUpFireBegin));
    // Ten frames are enough for the blend to end. The pickup is still being touched, so the stay
    // handler can take what the begin handler had to leave.
    Frames(10);
    ASSERT_FALSE(anim().IsInTransition());
    player().OnTriggerStay(ColliderOf(pickup));
    EXPECT_TRUE(pickup.IsDestroying());
    Frame();
    EXPECT_TRUE(player().IsIn(s::kPowerUpFireFalling));
}

TEST_F(PlayerContactsTest, FireFallMakesTheBallATriggerPushedDownThenInvincibleAndSolid) {
    Start();
    Enter(s::kNormalFalling);
    player().PowerUpFireBegin();
    EXPECT_EQ(drawn().sprite, skin().SpriteWin());
    Frame();
    ASSERT_TRUE(player().IsIn(s::kPowerUpFireFalling));
    EXPECT_TRUE(box().IsTrigger());
    // Each update pushes 1000 × its length newtons for one fixed step.
    const float before = body().Velocity().y;
    Frame();
    // Change of speed is force × time / mass: the force is 1000 × kFrame, the time one fixed step.
    // No gravity is set in this test, so nothing else adds to it.
    const float push = 1000 * kFrame * scene().Clock().fixedDeltaTime / body().Mass();
    EXPECT_NEAR(body().Velocity().y, before - push, 1e-3f);
    // A hazard does nothing and death is refused while on fire.
    player().OnTriggerBegin(ColliderOf(Thing("Spike", ball_tags::kDeath)));
    player().Die();
    EXPECT_FALSE(Died());
    // The limit of 60 frames ends the loop even if the fire never does. The checks after it then
    // fail instead of the test hanging.
    for (int i = 0; i < 60 && player().IsIn(s::kPowerUpFireFalling); ++i) Frame();
    EXPECT_GE(scene().Clock().time, kFireSeconds);
    EXPECT_FALSE(box().IsTrigger());
    EXPECT_TRUE(player().IsIn(s::kInvincible));
}

// Despite its name, permanentlyBreakable set to true keeps the brick from being smashed by an
// invincible ball: no debris and no pulse.
TEST_F(PlayerContactsTest, InvincibleBallSmashesOnlyBricksThatBreakUnderFire) {
    struct Case {
        bool permanentlyBreakable;
        bool smashes;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.permanentlyBreakable);
        Start();
        Object& brick = Thing("Breakable", ball_tags::kBrick);
        brick.AddComponent<Breakable>().permanentlyBreakable = c.permanentlyBreakable;
        Enter(s::kInvincible);
        Place({0.5f, -3}, {0, -30});
        player().OnTriggerBegin(ColliderOf(brick));
        EXPECT_EQ(haptics().Pulses(), c.smashes ? 1 : 0);
        const std::vector<Object*> debris = Debris();
        ASSERT_EQ(debris.size(), c.smashes ? 1u : 0u);
        if (c.smashes) {
            EXPECT_EQ(haptics().LastPulse().intensity, 1);
            EXPECT_EQ(debris[0]->Position(), (Vec3{0.5f, -3, 0}));
            EXPECT_FALSE(debris[0]->GetComponent<platform::BoxCollider>()->IsEnabled());
            // Thrown with the ball's velocity after its bounce.
            EXPECT_EQ(debris[0]->GetComponent<platform::Rigidbody>()->Velocity(), (Vec2{0, 1.5f * 0.8f}));
        }
        NextCase();
    }
}

// The sideways speed is multiplied by 100 and held within -2 and 2: 0.01 becomes 1, -0.005 becomes
// -0.5, and 0.5 would be 50 and becomes 2. The hop upwards is 2 whatever the fall was. The spin
// takes the sign of the speed, and zero counts as positive.
TEST_F(PlayerContactsTest, DeathHopsSidewaysAtMostTwoAndSpinsTheWayItGoes) {
    struct Case {
        float vx;
        Vec2 velocity;
        float spin;
    };
    const Case cases[] = {
        {0, {0, 2}, 300},    {0.01f, {1, 2}, 300}, {0.5f, {2, 2}, 300}, {-0.005f, {-0.5f, 2}, -300},
        {-3, {-2, 2}, -300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vx);
        Start();
        Enter(s::kNormalFalling);
        body().SetVelocity({c.vx, -6});
        player().Die();
        EXPECT_NEAR(body().Velocity().x, c.velocity.x, 1e-6f);
        EXPECT_EQ(body().Velocity().y, c.velocity.y);
        EXPECT_EQ(body().AngularVelocity(), c.spin);
        // Rotation is frozen while the ball lives, and the spin shows only when that is lifted.
        // Revival freezes it again.
        EXPECT_FALSE(body().FreezeRotation());
        EXPECT_TRUE(Died());
        EXPECT_EQ(drawn().sprite, skin().SpriteDead());
        EXPECT_EQ(Events("level_fail"), 1);
        NextCase();
    }
}

TEST_F(PlayerContactsTest, InvincibleBallRefusesDeath) {
    Start();
    Enter(s::kInvincible);
    body().SetVelocity({1, -6});
    player().Die();
    EXPECT_FALSE(Died());
    EXPECT_EQ(body().Velocity(), (Vec2{1, -6}));
    EXPECT_EQ(Events("level_fail"), 0);
}

TEST_F(PlayerContactsTest, DeadBallIgnoresEveryContact) {
    Start();
    Enter(s::kDeath);
    Object& brick = Thing("Brick", ball_tags::kBrick, {100, 0}, false);
    // Either contact would have replaced this with the upward 1.5 had it been handled.
    body().SetVelocity({0, -4});
    player().OnCollisionBegin(Hit(brick, {0, 1}));
    player().OnTriggerBegin(ColliderOf(*finishLine));
    EXPECT_EQ(body().Velocity(), (Vec2{0, -4}));
    EXPECT_FALSE(anim().GetBool(p::kWin));
}

TEST_F(PlayerContactsTest, RevivalReturnsToTheLastBrickOrToTheTopWhenItIsGone) {
    for (bool brickBroken : {false, true}) {
        SCOPED_TRACE(brickBroken);
        Start();
        Object& brick = Thing("Brick", ball_tags::kBrick, {1.5f, -7}, false);
        Enter(s::kNormalFalling);
        // This landing is what records the brick. The ball is then moved far away before it dies,
        // so the place of death cannot be mistaken for the place of revival.
        player().OnCollisionBegin(Hit(brick, {0, 1}));
        Place({3, -20}, {1, -4});
        player().Die();
        Frame();
        if (brickBroken) {
            scene().Destroy(brick);
            // The frame lets the destruction take effect before Revive looks for the brick.
            Frame();
        }
        cam().SetOriginalPosition({0.5f, -20, -10});
        const std::int32_t scored = player().lastScoredStep;
        player().Revive();
        // The ball comes back 0.2 above the centre of the brick: -7 + 0.2 = -6.8. Without a brick
        // it goes to the origin.
        const Vec3 expected = brickBroken ? Vec3{0, 0, 0} : Vec3{1.5f, -6.8f, 0};
        EXPECT_NEAR(ball->Position().x, expected.x, 1e-6f);
        EXPECT_NEAR(ball->Position().y, expected.y, 1e-6f);
        EXPECT_EQ(body().Velocity(), (Vec2{0, 0}));
        EXPECT_EQ(body().AngularVelocity(), 0);
        EXPECT_EQ(body().Rotation(), 0);
        EXPECT_TRUE(body().FreezeRotation());
        EXPECT_EQ(drawn().sprite, skin().SpriteNormal());
        EXPECT_EQ(cam().OriginalPosition().x, 0);
        // Following only ever moves the camera down, so Revive itself has to lift it from -20 to
        // the ball's height. It also centres x and leaves z alone.
        EXPECT_NEAR(cam().OriginalPosition().y, expected.y, 1e-6f);
        EXPECT_EQ(cam().OriginalPosition().z, -10);
        EXPECT_EQ(player().lastScoredStep, scored);
        Frame();
        EXPECT_TRUE(player().IsIn(s::kNormalFalling));
        NextCase();
    }
}

}  // namespace
