#include <gtest/gtest.h>

#include "platform/core/ref.h"
#include "platform/physics/physics_fixture.h"
#include "support/case_name.h"

namespace platform::test {
namespace {

using Kind = ContactKind;

class ContactsTest : public PhysicsTest {};

TEST_F(ContactsTest, BoxLandingOnStaticBoxBeginsOnceThenStaysEveryStep) {
    Object& falling = Box("Falling", {0, 3}, {1, 1}, BodyType::Dynamic);
    // Frozen like the ball: Box2D's time-of-impact pass corrects a free box's landing one corner at a time,
    // which tilts it by about 1e-4 radians for a few steps, and the normal may come from its face.
    BodyOf(falling).SetFreezeRotation(true);
    falling.AddComponent<VelocityProbe>();
    Object& floor = Box("Floor", {0, 0}, {4, 1});
    Build();
    Vec2 velocityAtBegin;
    LogOf(falling).react = [&](ContactLog& log, const ContactEvent& e) {
        if (e.kind == Kind::CollisionBegin)
            velocityAtBegin = log.GetObject().GetComponent<VelocityProbe>()->velocity;
    };
    Step(150);  // long enough to fall asleep on the floor

    ASSERT_EQ(LogOf(falling).Count(Kind::CollisionBegin), 1);
    ASSERT_EQ(LogOf(floor).Count(Kind::CollisionBegin), 1);
    const ContactEvent& begin = *LogOf(falling).First(Kind::CollisionBegin);
    EXPECT_EQ(begin.other, "Floor");
    EXPECT_EQ(LogOf(falling).Count(Kind::CollisionStay), Now() - begin.step);
    EXPECT_EQ(LogOf(floor).Count(Kind::CollisionStay), Now() - begin.step);
    EXPECT_TRUE(BodyOf(falling).IsSleeping());
    EXPECT_EQ(LogOf(falling).Count(Kind::TriggerBegin) + LogOf(floor).Count(Kind::TriggerBegin), 0);

    for (const ContactEvent& e : LogOf(falling).events) {
        ASSERT_GE(e.collision.contactCount, 1);
        EXPECT_LT(SquaredDistance(e.collision.contacts[0].normal, {0, 1}), 1e-10f);
        EXPECT_NEAR(e.collision.contacts[0].point.y, 0.5f, 0.02f);
        EXPECT_EQ(e.collision.otherBody, nullptr);
    }
    for (const ContactEvent& e : LogOf(floor).events)
        EXPECT_LT(SquaredDistance(e.collision.contacts[0].normal, {0, -1}), 1e-10f);

    // The speed of impact, from before the solver stopped the box: the velocity the step started with, plus
    // the step's gravity when the time-of-impact pass found the touch. The floor sees it from its side.
    const Vec2 impact = begin.collision.relativeVelocity;
    EXPECT_LT(velocityAtBegin.y, -5.0f);
    EXPECT_EQ(impact.x, 0);
    EXPECT_LE(impact.y, velocityAtBegin.y);
    EXPECT_GE(impact.y, velocityAtBegin.y - 9.81f * 0.02f - 1e-4f);
    EXPECT_EQ(LogOf(floor).First(Kind::CollisionBegin)->collision.relativeVelocity, -impact);
    EXPECT_NEAR(falling.Position().y, 1.0f, 0.02f);
}

struct SideCase {
    const char* name;
    float wallX;
    Vec2 velocity;
    Vec2 normalOnMover;
};

class SideHitTest : public ContactsTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideHitTest, NormalPointsFromTheWallTowardTheMover) {
    const SideCase& c = GetParam();
    Object& mover = Box("Mover", {0, 0}, {1, 1}, BodyType::Dynamic);
    BodyOf(mover).SetGravityScale(0);
    BodyOf(mover).SetVelocity(c.velocity);
    Object& wall = Box("Wall", {c.wallX, 0}, {1, 4});
    Build();
    Step(60);
    const ContactEvent* hit = LogOf(mover).First(Kind::CollisionBegin);
    ASSERT_NE(hit, nullptr);
    EXPECT_LT(SquaredDistance(hit->collision.contacts[0].normal, c.normalOnMover), 1e-10f);
    EXPECT_LT(SquaredDistance(LogOf(wall).First(Kind::CollisionBegin)->collision.contacts[0].normal,
                              -c.normalOnMover),
              1e-10f);
    EXPECT_EQ(hit->collision.relativeVelocity, c.velocity);
}

INSTANTIATE_TEST_SUITE_P(Sides, SideHitTest,
                         ::testing::Values(SideCase{"WallOnTheRight", 3, {4, 0}, {-1, 0}},
                                           SideCase{"WallOnTheLeft", -3, {-4, 0}, {1, 0}}),
                         testing_support::CaseName());

TEST_F(ContactsTest, StaticTriggerSeesAFallingBodyFromBeginToLeaving) {
    Object& falling = Box("Falling", {0, 4}, {1, 1}, BodyType::Dynamic);
    Object& trigger = Box("Trigger", {0, 0}, {3, 2});
    ColliderOf(trigger).SetTrigger(true);
    Build();
    Step(120);

    for (Object* o : {&falling, &trigger}) {
        const ContactLog& log = LogOf(*o);
        ASSERT_EQ(log.Count(Kind::TriggerBegin), 1) << o->Name();
        EXPECT_EQ(log.Count(Kind::CollisionBegin) + log.Count(Kind::CollisionStay), 0);
        // Begin, then a stay at every step up to the last one; nothing once the box has left.
        const std::int64_t begin = log.First(Kind::TriggerBegin)->step;
        const std::int64_t last = log.events.back().step;
        EXPECT_EQ(log.Count(Kind::TriggerStay), last - begin);
        for (std::size_t i = 1; i < log.events.size(); ++i)
            EXPECT_EQ(log.events[i].step, begin + std::int64_t(i));
        EXPECT_GT(last - begin, 10);
    }
    EXPECT_EQ(LogOf(falling).events.front().other, "Trigger");
    EXPECT_LT(falling.Position().y, -2.0f);  // passed through and left it
}

TEST_F(ContactsTest, RestingBoxMadeATriggerFallsThroughWithTriggerCalls) {
    Object& box = Box("Box", {0, 1.5f}, {1, 1}, BodyType::Dynamic);
    Object& brick = Box("Brick", {0, 0}, {4, 1});
    Build();
    Step(100);
    ASSERT_EQ(LogOf(box).Count(Kind::CollisionBegin), 1);
    ASSERT_TRUE(BodyOf(box).IsSleeping());
    const std::size_t before = LogOf(box).events.size();

    ColliderOf(box).SetTrigger(true);
    Step(60);

    const std::vector<ContactEvent> after(LogOf(box).events.begin() + before, LogOf(box).events.end());
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front().kind, Kind::TriggerBegin);
    for (std::size_t i = 1; i < after.size(); ++i) EXPECT_EQ(after[i].kind, Kind::TriggerStay);
    EXPECT_EQ(LogOf(brick).Count(Kind::TriggerBegin), 1);
    EXPECT_LT(box.Position().y, -1.0f);

    // Solid again once clear of the brick: nothing new begins.
    ColliderOf(box).SetTrigger(false);
    const std::size_t clear = LogOf(box).events.size();
    Step(10);
    EXPECT_EQ(LogOf(box).events.size(), clear);
}

TEST_F(ContactsTest, DisabledColliderGetsNoCallsAndStopsNothingUntilEnabled) {
    Object& box = Box("Box", {0, 3}, {1, 1}, BodyType::Dynamic);
    Object& brick = Box("Brick", {0, 0}, {4, 1});
    ColliderOf(brick).SetEnabled(false);
    Build();
    Step(60);
    EXPECT_LT(box.Position().y, -2.0f);
    EXPECT_TRUE(LogOf(box).events.empty());
    EXPECT_TRUE(LogOf(brick).events.empty());

    BodyOf(box).SetPosition({0, 3});
    BodyOf(box).SetVelocity({0, 0});
    ColliderOf(brick).SetEnabled(true);
    Step(60);
    EXPECT_EQ(LogOf(brick).Count(Kind::CollisionBegin), 1);
    EXPECT_NEAR(box.Position().y, 1.0f, 0.02f);

    // Switched off and on again between two steps: the touch begins anew.
    ColliderOf(brick).SetEnabled(false);
    ColliderOf(brick).SetEnabled(true);
    Step();
    EXPECT_EQ(LogOf(brick).Count(Kind::CollisionBegin), 2);
    EXPECT_EQ(LogOf(brick).events.back().kind, Kind::CollisionBegin);

    // Switched off while the box rests on it: no stale stay, and the box drops.
    ColliderOf(brick).SetEnabled(false);
    const std::size_t resting = LogOf(brick).events.size();
    Step(30);
    EXPECT_EQ(LogOf(brick).events.size(), resting);
    EXPECT_LT(box.Position().y, 0.0f);
}

TEST_F(ContactsTest, ColliderSwitchedOffInsideAContactCallGetsNoStaleStay) {
    Object& box = Box("Box", {0, 3}, {1, 1}, BodyType::Dynamic);
    Object& brick = Box("Brick", {0, 0}, {4, 1});
    Build();
    LogOf(box).react = [&](ContactLog&, const ContactEvent& e) {
        if (e.kind == Kind::CollisionBegin) ColliderOf(brick).SetEnabled(false);
    };
    Step(100);
    EXPECT_EQ(LogOf(box).events.size(), 1u);
    EXPECT_TRUE(LogOf(brick).events.empty());  // gone before its own turn in the same dispatch
    EXPECT_LT(box.Position().y, -2.0f);
}

struct DestroyCase {
    const char* name;
    bool fallingDestroysItself;
};

class DestroyInContactTest : public ContactsTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyInContactTest, DestroyingFromOwnContactCallTakesEffectAtTheEndOfTheFrame) {
    Object& falling = Box("Falling", {0, 2}, {1, 1}, BodyType::Dynamic);
    Object& brick = Box("Brick", {0, 0}, {4, 1});
    Build();
    Object& doomed = GetParam().fallingDestroysItself ? falling : brick;
    Object& survivor = GetParam().fallingDestroysItself ? brick : falling;
    Ref<Object> doomedRef(doomed);
    Ref<Object> debrisRef;
    LogOf(doomed).react = [&](ContactLog& log, const ContactEvent& e) {
        if (e.kind != Kind::CollisionBegin) return;
        log.GetScene().Destroy(log.GetObject());
        // Creating in the same call is safe too: the new body joins at the next step.
        Object& debris = log.GetScene().CreateObject("Debris");
        debris.SetPosition({5, 5});
        debris.AddComponent<Rigidbody>();
        debris.AddComponent<BoxCollider>();
        debrisRef = debris;
    };
    while (LogOf(doomed).events.empty() && Now() < 100) FixedStep();
    ASSERT_TRUE(doomedRef);
    EXPECT_TRUE(doomed.IsDestroying());
    EXPECT_EQ(LogOf(survivor).Count(Kind::CollisionBegin), 1);  // the contact happened for both
    // Its fixtures stay until the frame ends, but its contacts are over: the later steps of a slow frame
    // call neither side.
    const std::size_t heard = LogOf(survivor).events.size();
    for (int i = 0; i < 3; ++i) FixedStep();
    EXPECT_EQ(LogOf(survivor).events.size(), heard);
    EXPECT_EQ(LogOf(doomed).events.size(), 1u);

    scene.EndOfFrame();
    EXPECT_FALSE(doomedRef);
    const std::size_t seen = LogOf(survivor).events.size();
    Step(20);
    EXPECT_EQ(LogOf(survivor).events.size(), seen);
    ASSERT_TRUE(debrisRef);
    EXPECT_LT(debrisRef->Position().y, 4.5f);
    EXPECT_EQ(World().BodyCount(), GetParam().fallingDestroysItself ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Sides, DestroyInContactTest,
                         ::testing::Values(DestroyCase{"FallingBox", true},
                                           DestroyCase{"StaticBrick", false}),
                         testing_support::CaseName());

// A brick as the game builds one: a solid box inside a trigger that reaches a little beyond it. Box2D
// looks at triggers only as a step starts, so a box that crosses the reach and hits the solid within one
// step would meet the trigger a step late; the engine begins it with the collision.
struct ArrivalCase {
    const char* name;
    float speed;  // downward, units per second
    float gap;    // from the box's bottom to the solid top at the start
};

class TriggerAroundSolidTest : public ContactsTest, public ::testing::WithParamInterface<ArrivalCase> {
protected:
    static constexpr float kReach = 0.05f;

    // A brick with its top at y = 0.5 and a box falling onto it.
    void SetUpArrival() {
        brick = &Box("Brick", {0, 0}, {4, 1});
        auto& trigger = brick->AddComponent<BoxCollider>();
        trigger.SetSize({4 + 2 * kReach, 1 + 2 * kReach});
        trigger.SetTrigger(true);
        falling = &Box("Falling", {0, 0.5f + 0.25f + GetParam().gap}, {0.5f, 0.5f}, BodyType::Dynamic);
        BodyOf(*falling).SetFreezeRotation(true);
        BodyOf(*falling).SetVelocity({0, -GetParam().speed});
        Build();
    }

    Object* brick = nullptr;
    Object* falling = nullptr;
};

TEST_P(TriggerAroundSolidTest, TriggerBeginsNoLaterThanTheSolidAndIsCalledAfterIt) {
    SetUpArrival();
    Step(30);
    const ContactLog& log = LogOf(*falling);
    ASSERT_EQ(log.Count(Kind::CollisionBegin), 1);
    ASSERT_EQ(log.Count(Kind::TriggerBegin), 1);  // Box2D's own begin at the next step goes on as a stay
    const std::int64_t landing = log.First(Kind::CollisionBegin)->step;
    const std::int64_t entering = log.First(Kind::TriggerBegin)->step;
    EXPECT_LE(entering, landing);
    EXPECT_EQ(log.Count(Kind::TriggerStay), Now() - entering);
    // In each step the collision comes first.
    for (std::size_t i = 1; i < log.events.size(); ++i) {
        if (log.events[i].step != log.events[i - 1].step) continue;
        const Kind before = log.events[i - 1].kind;
        EXPECT_TRUE(before == Kind::CollisionBegin || before == Kind::CollisionStay) << i;
    }
}

TEST_P(TriggerAroundSolidTest, BrickThatBreaksOnItsCollisionStillMeetsTheBodyWithItsTrigger) {
    SetUpArrival();
    LogOf(*brick).react = [](ContactLog& log, const ContactEvent& e) {
        if (e.kind == Kind::CollisionBegin) log.GetScene().Destroy(log.GetObject());
    };
    const Ref<Object> standing(*brick);
    while (standing && Now() < 100) Step();
    const ContactLog& log = LogOf(*falling);
    ASSERT_EQ(log.Count(Kind::CollisionBegin), 1);
    EXPECT_EQ(log.Count(Kind::TriggerBegin), 1);
    EXPECT_EQ(log.events.back().step, log.First(Kind::CollisionBegin)->step);
    const std::size_t seen = log.events.size();
    Step(10);
    EXPECT_EQ(log.events.size(), seen);
}

TEST_P(TriggerAroundSolidTest, TriggerEndsWhenTheBodiesPartBeforeTheNextStep) {
    SetUpArrival();
    const ContactLog& log = LogOf(*falling);
    while (log.Count(Kind::TriggerBegin) == 0 && Now() < 100) Step();
    const std::size_t seen = log.events.size();
    BodyOf(*falling).SetPosition({10, 10});
    BodyOf(*falling).SetVelocity({0, 0});
    Step(3);
    EXPECT_EQ(log.events.size(), seen);
}

INSTANTIATE_TEST_SUITE_P(Speeds, TriggerAroundSolidTest,
                         ::testing::Values(ArrivalCase{"SlowerThanTheReachAStep", 1, 0.1f},
                                           ArrivalCase{"ThroughTheReachInAStep", 30, 0.5f}),
                         testing_support::CaseName());

}  // namespace
}  // namespace platform::test
