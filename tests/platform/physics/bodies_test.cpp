/*
 * Runs small scenes through the physics world and compares scene objects with the Box2D bodies,
 * fixtures and joints made for them. A test places objects, calls Build, then calls Step, which
 * advances the simulation by 0.02 s a time, so 50 steps are one second. Changes to objects between
 * steps must reach the simulation, and its results must come back to the objects' positions,
 * velocities and contact logs. Colliders without a rigidbody share one ground body, which is why
 * body counts include one more than the bodies a test makes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/hinge_joint.h"
#include "platform/physics/internal/links.h"
#include "platform/physics/internal/world_state.h"
#include "platform/physics/physics_fixture.h"
#include "support/case_name.h"

namespace platform::test {
namespace {

using Kind = ContactKind;

class BodiesTest : public PhysicsTest {
protected:
    // A bar hung by its left end on a hinge to a kinematic anchor at the origin.
    struct Hung {
        Object& anchor;
        Object& hanging;
        HingeJoint& hinge;
    };
    // The bar is 1 wide and centred at x = 1, so its left end, local x = -0.5, puts the pin at
    // world (0.5, 0). The hinge belongs to the hanging object and the anchor is merely its
    // connected body, which matters when one of the two is disabled or destroyed. The caller still
    // has to call Build.
    Hung Pendulum() {
        Object& anchor = Box("Anchor", {0, 0}, {0.5f, 0.5f}, BodyType::Kinematic);
        Object& hanging = Box("Hanging", {1, 0}, {1, 0.2f}, BodyType::Dynamic);
        HingeJoint& hinge = hanging.AddComponent<HingeJoint>();
        hinge.SetAnchor({-0.5f, 0});
        hinge.SetConnectedBody(&BodyOf(anchor));
        return {anchor, hanging, hinge};
    }
    // The box's fixture, where the simulation has it, covers its collider's world box.
    static void ExpectFixtureCovers(Object& box) {
        const b2Fixture* fixture = ColliderOf(box).Link()->fixture;
        ASSERT_NE(fixture, nullptr);
        b2AABB aabb;
        // Box2D grows a polygon's box by its skin on each side, so the comparisons below take the
        // skin off again before matching the collider's exact bounds.
        fixture->GetShape()->ComputeAABB(&aabb, fixture->GetBody()->GetTransform(), 0);
        const Bounds expected = ColliderOf(box).Bounds();
        const float skin = fixture->GetShape()->m_radius;  // Box2D's polygon skin
        EXPECT_NEAR(aabb.lowerBound.x + skin, expected.min.x, 1e-4f);
        EXPECT_NEAR(aabb.lowerBound.y + skin, expected.min.y, 1e-4f);
        EXPECT_NEAR(aabb.upperBound.x - skin, expected.max.x, 1e-4f);
        EXPECT_NEAR(aabb.upperBound.y - skin, expected.max.y, 1e-4f);
    }
};

TEST_F(BodiesTest, StaticCollidersShareOneGroundBodyAndCompoundCollidersTheirParentsBody) {
    for (int i = 0; i < 200; ++i)
        Box("Brick" + std::to_string(i), {float(i % 10) * 2, -float(i / 10)}, {1, 0.3f});
    Object& parent = scene.CreateObject("Parent");
    parent.SetPosition({30, 5});
    Rigidbody& body = parent.AddComponent<Rigidbody>();
    Object& part = Box("Part", {30.5f, 5}, {1, 1}, std::nullopt, &parent);
    Build();
    Step();
    // One body is the ground, shared by the 200 bricks, and the other is the parent's. The part
    // has no body of its own and attaches to its parent's.
    EXPECT_EQ(World().BodyCount(), 2);
    EXPECT_EQ(ColliderOf(part).AttachedBody(), &body);
    EXPECT_EQ(ColliderOf(*scene.Find("Brick0")).AttachedBody(), nullptr);

    // A body added later takes the collider over; removed, it gives it back to the ground.
    Object& loose = Box("Loose", {50, 0}, {1, 1});
    Step();
    // The collider already has a fixture on the ground body by now, so adding a rigidbody has to
    // move it rather than just create it.
    Rigidbody& late = loose.AddComponent<Rigidbody>();
    Step();
    EXPECT_EQ(ColliderOf(loose).AttachedBody(), &late);
    loose.RemoveComponent(late);
    Step(2);
    EXPECT_EQ(ColliderOf(loose).AttachedBody(), nullptr);
    // The count is back to two, so the removed rigidbody left no empty body behind.
    EXPECT_EQ(World().BodyCount(), 2);
}

// Upright boxes take a shortcut to their fixture; every placement must still give the collider's own box.
TEST_F(BodiesTest, FixturesCoverTheirCollidersWhateverThePlacement) {
    struct Case {
        const char* name;
        float parentRotation;
        Vec3 parentScale;
        float rotation;
        Vec3 scale;
        Vec2 offset;
    };
    const Case cases[] = {
        {"upright", 0, {1, 1, 1}, 0, {1, 1, 1}, {0, 0}},
        {"offset and scaled", 0, {1, 1, 1}, 0, {2, 0.5f, 1}, {0.25f, -0.5f}},
        {"mirrored", 0, {1, 1, 1}, 0, {-1, 1, 1}, {0.5f, 0}},
        {"upside down", 0, {1, 1, 1}, 0, {1, -1, 1}, {0, 0.5f}},
        {"quarter turn", 0, {1, 1, 1}, 90, {1, 1, 1}, {0.5f, 0}},
        {"turned", 0, {1, 1, 1}, 30, {1, 1, 1}, {0, 0}},
        {"under a turned, scaled parent", 45, {2, 1, 1}, 0, {1, 1, 1}, {0.5f, 0}},
    };
    std::vector<Object*> boxes;
    for (const Case& c : cases) {
        Object& parent = scene.CreateObject(std::string(c.name) + " parent");
        parent.SetPosition({float(boxes.size()) * 10, 0});
        parent.SetRotation(c.parentRotation);
        parent.SetLocalScale(c.parentScale);
        Object& box = Box(c.name, parent.Position().XY(), {2, 1}, std::nullopt, &parent);
        // The parent's turn is included, so c.rotation is the box's turn relative to its parent.
        // In the last case 45 + 0 leaves the box square to its parent, whose uneven scale then
        // stretches it along its own sides.
        box.SetRotation(c.parentRotation + c.rotation);
        box.SetLocalScale(c.scale);
        ColliderOf(box).SetOffset(c.offset);
        boxes.push_back(&box);
    }
    Build();
    Step();
    for (Object* box : boxes) {
        SCOPED_TRACE(box->Name());
        ExpectFixtureCovers(*box);
    }
}

// A body in play keeps its shapes through moves and turns; a new scale, its own or a parent's, reshapes them.
TEST_F(BodiesTest, ABodyInPlayFollowsANewScaleOfItsOwnOrItsParents) {
    struct Case {
        const char* name;
        Vec2 move;
        float turn;
        Vec3 scale;
        Vec3 parentScale;
    };
    const Case cases[] = {
        {"moved", {1, 0.5f}, 0, {1, 1, 1}, {1, 1, 1}},
        {"turned", {0, 0}, 30, {1, 1, 1}, {1, 1, 1}},
        {"scaled", {0, 0}, 0, {2, 1, 1}, {1, 1, 1}},
        {"moved, turned and scaled", {1, 0}, 45, {1, 0.5f, 1}, {1, 1, 1}},
        {"its parent scaled", {0, 0}, 0, {1, 1, 1}, {1, 3, 1}},
    };
    std::vector<std::pair<Object*, Object*>> placed;  // parent, box
    for (const Case& c : cases) {
        Object& parent = scene.CreateObject(std::string(c.name) + " parent");
        parent.SetPosition({float(placed.size()) * 10, 0});
        // Kinematic, so gravity does not shift the boxes and a difference can come just from the
        // changes made below.
        placed.emplace_back(&parent,
                            &Box(c.name, parent.Position().XY(), {2, 1}, BodyType::Kinematic, &parent));
    }
    Build();
    Step();
    // Moved once already, as a body in play is.
    for (auto [parent, box] : placed) box->SetPosition(box->Position() + Vec3{0, -1, 0});
    Step();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Case& c = cases[i];
        auto [parent, box] = placed[i];
        box->SetPosition(box->Position() + Vec3{c.move.x, c.move.y, 0});
        box->SetRotation(c.turn);
        box->SetLocalScale(c.scale);
        // Scaling the parent also moves the child. In the last case the box sits 1 below its
        // parent, so a scale of 3 in y puts it 3 below and makes it 3 high.
        parent->SetLocalScale(c.parentScale);
    }
    Step();
    for (auto [parent, box] : placed) {
        SCOPED_TRACE(box->Name());
        ExpectFixtureCovers(*box);
    }
}

TEST_F(BodiesTest, AColliderGoneBeforeItsFirstStepNeverReachesTheSimulation) {
    // Counts the fixtures in Box2D's own lists. The body count would not do, since static
    // colliders share the ground body and a stray fixture would leave it unchanged.
    const auto fixtures = [&] {
        int n = 0;
        for (b2Body* b = World().State().World().GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++n;
        return n;
    };
    Box("Floor", {0, 0}, {10, 1});
    Build();
    Step();
    ASSERT_EQ(fixtures(), 1);
    Object& destroyed = Box("Destroyed", {0, 2}, {1, 1});
    Object& kept = Box("Kept", {3, 2}, {1, 1});
    Object& stripped = Box("Stripped", {6, 2}, {1, 1});
    // One collider goes with its object and one goes alone, both before the step that would give
    // them fixtures. EndOfFrame comes before that step too, so the removals are complete by then.
    scene.Destroy(destroyed);
    stripped.RemoveComponent(ColliderOf(stripped));
    scene.EndOfFrame();
    Step();
    EXPECT_EQ(fixtures(), 2) << "the floor and the kept box";
    EXPECT_NE(ColliderOf(kept).Link()->fixture, nullptr);
}

TEST_F(BodiesTest, CopiesOfATemplateGetBodiesOfTheirOwnAndTheTemplateStaysOut) {
    Object& crate = scene.CreateTemplate("Crate");
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    body.SetGravityScale(0);
    body.SetVelocity({1, 0});
    crate.AddComponent<BoxCollider>().SetSize({2, 1});
    Build();
    Object& a = scene.Instantiate(crate, {0, 0});
    Object& b = scene.Instantiate(crate, {0, 5}, 90);
    Step(50);
    // Two copies and the ground body, which is there even with no static collider; the template
    // adds none.
    EXPECT_EQ(World().BodyCount(), 3);
    EXPECT_NEAR(a.Position().x, 1, 1e-3f);
    // The second copy is turned by 90 degrees yet also moves along x, so the copied velocity is in
    // world directions and does not turn with the object.
    EXPECT_NEAR(b.Position().x, 1, 1e-3f);
    EXPECT_EQ(body.Velocity(), (Vec2{1, 0}));  // the template's own setting, untouched
    const Bounds turned = ColliderOf(b).Bounds();
    // The 2 by 1 collider lies on its side after the quarter turn, so its world box is 1 wide and
    // 2 high.
    EXPECT_NEAR(turned.Size().x, 1, 1e-4f);
    EXPECT_NEAR(turned.Size().y, 2, 1e-4f);
    EXPECT_NEAR(turned.Center().y, 5, 1e-4f);
}

TEST_F(BodiesTest, MovingOrReparentingAStaticColliderMovesItsFixture) {
    Object& level = scene.CreateObject("Level");
    Object& brick = Box("Brick", {0, 0}, {2, 0.3f}, std::nullopt, &level);
    Object& box = Box("Box", {10, 3}, {1, 1}, BodyType::Dynamic);
    Build();
    Step();
    // The brick now lies under the falling box. At rest the box's centre is half of both heights
    // above the brick's: 0.15 + 0.5 = 0.65, and -3 + 0.65 = -2.35 once the level has moved down.
    brick.SetPosition({10, 0});
    Step(60);
    EXPECT_EQ(LogOf(box).Count(Kind::CollisionBegin), 1);
    EXPECT_NEAR(box.Position().y, 0.65f, 0.02f);

    // Moving the parent carries the brick down; the box follows it to its new place.
    level.SetPosition({0, -3});
    Step(60);
    EXPECT_NEAR(box.Position().y, -2.35f, 0.02f);

    // Reparenting under a body makes it part of that body.
    Object& holder = scene.CreateObject("Holder");
    Rigidbody& held = holder.AddComponent<Rigidbody>();
    held.SetType(BodyType::Kinematic);
    // The fixture was on the ground body until now and has to change over to the holder's body at
    // the next step.
    brick.SetParent(&holder);
    Step();
    EXPECT_EQ(ColliderOf(brick).AttachedBody(), &held);
}

TEST_F(BodiesTest, BodyAndObjectKeepOnePoseBothWays) {
    Object& box = Box("Box", {0, 1.5f}, {1, 1}, BodyType::Dynamic);
    Box("Floor", {0, 0}, {4, 1});
    Build();
    Step(100);
    // Asleep matters here: Box2D does not move a sleeping body, so the new pose set below has to
    // wake it or the box would hang in the air.
    ASSERT_TRUE(BodyOf(box).IsSleeping());
    EXPECT_NEAR(box.Position().y, 1.0f, 0.02f);

    box.SetPosition({1, 4});
    box.SetRotation(30);
    Step();
    EXPECT_FALSE(BodyOf(box).IsSleeping());
    EXPECT_NEAR(box.Position().x, 1, 1e-4f);
    // The box starts again from rest, so one step drops it by about 9.81 * 0.02 * 0.02 = 0.004.
    // The range shows that it fell, and that it fell from the new place.
    EXPECT_LT(box.Position().y, 4);
    EXPECT_GT(box.Position().y, 3.9f);
    EXPECT_NEAR(box.Rotation(), 30, 1e-3f);
}

TEST_F(BodiesTest, DisablingTheObjectTakesItsBodyAndCollidersOutUntilEnabled) {
    Object& box = Box("Box", {0, 1.5f}, {1, 1}, BodyType::Dynamic);
    Object& floor = Box("Floor", {0, 0}, {4, 1});
    Build();
    Step(20);
    ASSERT_GT(LogOf(box).Count(Kind::CollisionStay), 0);

    box.SetActive(false);
    const Vec2 parked = box.Position().XY();
    // Read after the box is disabled, so the check is that the steps which follow add nothing to
    // the floor's log.
    const std::size_t seen = LogOf(floor).events.size();
    Step(30);
    EXPECT_EQ(box.Position().XY(), parked);
    EXPECT_EQ(LogOf(floor).events.size(), seen);

    box.SetActive(true);
    Step(5);
    // Coming back onto the floor counts as a new contact, the second after the first landing.
    EXPECT_EQ(LogOf(floor).Count(Kind::CollisionBegin), 2);

    floor.SetActive(false);
    Step(30);
    EXPECT_LT(box.Position().y, 0);
}

// Box2D walks every body it holds at every step, switched off or not: out of play, a body leaves it.
TEST_F(BodiesTest, ABodyOutOfPlayLeavesTheWorldAndComesBackAsItLeft) {
    const struct {
        const char* name;
        bool asleep;
    } cases[] = {{"moving", false}, {"asleep", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Object& box = Box(std::string("Box ") + c.name, {0, 5}, {1, 1}, BodyType::Dynamic);
        Rigidbody& body = BodyOf(box);
        body.SetGravityScale(0);
        body.SetVelocity({1.25f, -0.5f});
        body.SetAngularVelocity(40);
        Build();
        Step(3);
        if (c.asleep) body.Sleep();
        // Read after the optional Sleep, because Box2D clears a body's velocities when it puts it
        // to sleep. What has to survive the absence is whatever the body held at the moment it was
        // disabled.
        const Vec2 velocity = body.Velocity();
        const float spin = body.AngularVelocity();
        const int bodies = World().BodyCount();

        box.SetActive(false);
        // The body leaves as soon as its object is disabled, without waiting for a step, and comes
        // back just as promptly below.
        EXPECT_EQ(World().BodyCount(), bodies - 1);
        Step(10);
        EXPECT_EQ(body.Velocity(), velocity);
        EXPECT_EQ(body.AngularVelocity(), spin);
        EXPECT_EQ(body.IsSleeping(), c.asleep);

        const Vec2 parked = box.Position().XY();
        box.SetActive(true);
        EXPECT_EQ(World().BodyCount(), bodies);
        EXPECT_EQ(body.Velocity(), velocity);
        EXPECT_EQ(body.AngularVelocity(), spin);
        Step();
        // Its shapes made again did not wake it.
        EXPECT_EQ(body.IsSleeping(), c.asleep);
        if (c.asleep)
            EXPECT_EQ(box.Position().XY(), parked);
        else
            EXPECT_NEAR(box.Position().x, parked.x + 0.02f * velocity.x, 1e-5f);
        scene.Destroy(box);
        Step();
    }
}

TEST_F(BodiesTest, ABodyThatAnotherObjectsHingeHoldsStaysInTheWorldWithTheHinge) {
    auto [anchor, hanging, hinge] = Pendulum();
    Build();
    Step(5);
    const int bodies = World().BodyCount();
    // The hinge belongs to the other object, which is still active. Box2D destroys a body's joints
    // along with the body, so taking the anchor out would silently drop the hinge.
    anchor.SetActive(false);
    Step(5);
    EXPECT_EQ(World().BodyCount(), bodies);
    EXPECT_TRUE(hinge.IsJoined());
    anchor.SetActive(true);
    Step(30);
    EXPECT_TRUE(hinge.IsJoined());
    EXPECT_LT(SquaredDistance(hanging.TransformPoint({-0.5f, 0}), {0.5f, 0}), 1e-3f);
}

TEST_F(BodiesTest, ABodyThatStartsAsleepHangsWhereItIsPutUntilTouched) {
    for (const bool startsAsleep : {true, false}) {
        SCOPED_TRACE(startsAsleep ? "starts asleep" : "starts awake");
        scene.BeginBuilding();
        Object& brick = Box(std::string("Brick ") + (startsAsleep ? "asleep" : "awake"), {0, 0}, {2, 0.3f},
                            BodyType::Dynamic);
        BodyOf(brick).SetStartsAsleep(startsAsleep);
        // With no connected body set, the two hinges pin the brick's ends to the world. The awake
        // round shows that the brick behaves the same on impact without having started asleep.
        for (const float x : {-1.0f, 1.0f}) brick.AddComponent<HingeJoint>().SetAnchor({x, 0});
        Build();
        Step();
        EXPECT_EQ(BodyOf(brick).IsSleeping(), startsAsleep);
        Step(30);
        if (startsAsleep) {
            EXPECT_EQ(brick.Position().XY(), (Vec2{0, 0}));
            EXPECT_EQ(brick.Rotation(), 0);
        }
        Object& falling = Box("Falling", {0.5f, 1}, {0.4f, 0.4f}, BodyType::Dynamic);
        bool woken = false;
        // The gap between box and brick is 1 - 0.2 - 0.15 = 0.65, a fall of about 0.36 s or 18
        // steps, so 40 steps leave time for the hit. Waking is noted at each step because the
        // brick could be asleep again by the end.
        for (int i = 0; i < 40; ++i) {
            Step();
            woken = woken || !BodyOf(brick).IsSleeping();
        }
        EXPECT_GT(LogOf(brick).Count(Kind::CollisionBegin), 0);
        EXPECT_TRUE(woken);
        scene.Destroy(brick);
        scene.Destroy(falling);
        Step();
    }
}

// A hinge cannot be handed its solver state back, so a brick at rest taken out of play comes back with its
// hinges made again: at rest, which is all a brick at rest has to keep.
TEST_F(BodiesTest, ABrickAtRestTakenOutOfPlaySwingsAsAFreshOneDoes) {
    const auto swing = [&](bool outOfPlay) {
        scene.BeginBuilding();
        Object& brick = Box("Brick", {0.3f, -2}, {2, 0.3f}, BodyType::Dynamic);
        BodyOf(brick).SetStartsAsleep(true);
        brick.AddComponent<HingeJoint>().SetAnchor({-1, 0});
        HingeJoint& right = brick.AddComponent<HingeJoint>();
        right.SetAnchor({1, 0});
        Build();
        Step(5);
        if (outOfPlay) {
            brick.SetActive(false);
            Step(10);
            brick.SetActive(true);
            Step(5);
        }
        // Exact equality, since a sleeping brick is not solved at all; a drift of any size would
        // mean it had woken.
        EXPECT_EQ(brick.Position().XY(), (Vec2{0.3f, -2}));
        EXPECT_EQ(brick.Rotation(), 0);
        // Taking away one hinge has to wake the brick, and it starts the swing whose path is
        // recorded.
        brick.RemoveComponent(right);
        std::vector<std::pair<Vec2, float>> path;
        for (int i = 0; i < 60; ++i) {
            Step();
            path.emplace_back(brick.Position().XY(), brick.Rotation());
        }
        scene.Destroy(brick);
        Step();
        return path;
    };
    const auto fresh = swing(false);
    const auto woken = swing(true);
    // Guards the comparison below: two bricks that never moved would have equal paths too. From y
    // = -2 the centre must dip under -2.5.
    EXPECT_LT(std::min_element(fresh.begin(), fresh.end(),
                               [](const auto& a, const auto& b) { return a.first.y < b.first.y; })
                  ->first.y,
              -2.5f)
        << "it swung down";
    // Compared exactly, float by float, so the remade hinge has to start from the same state as a
    // new one.
    EXPECT_EQ(woken, fresh);
}

TEST_F(BodiesTest, BrickOnTwoHingesStaysLevelAndSwingsDownOnTheSideWhoseHingeIsRemoved) {
    Object& brick = Box("Brick", {0, 0}, {2, 0.3f}, BodyType::Dynamic);
    HingeJoint& left = brick.AddComponent<HingeJoint>();
    left.SetAnchor({-1, 0});
    HingeJoint& right = brick.AddComponent<HingeJoint>();
    right.SetAnchor({1, 0});
    Build();
    Step(100);
    EXPECT_TRUE(left.IsJoined());
    EXPECT_NEAR(brick.Rotation(), 0, 0.1f);
    EXPECT_NEAR(brick.Position().y, 0, 0.01f);

    brick.RemoveComponent(right);
    float lowestRightEnd = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        // The limit is on the squared distance, so the pinned end may stray by about 0.03.
        EXPECT_LT(SquaredDistance(brick.TransformPoint({-1, 0}), {-1, 0}), 1e-3f);  // still pinned
        lowestRightEnd = std::min(lowestRightEnd, brick.TransformPoint({1, 0}).y);
    }
    EXPECT_EQ(brick.GetComponent<HingeJoint>(), &left);
    // Hanging straight down from the left pin, the right end of the 2 wide brick would be at y =
    // -2.
    EXPECT_LT(lowestRightEnd, -1.8f);  // swung down on the right, nearly hanging straight
}

TEST_F(BodiesTest, HingeToAConnectedBodyHoldsItAndGoesWithThatBody) {
    auto [anchor, hanging, hinge] = Pendulum();
    Build();
    float lowest = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        EXPECT_LT(SquaredDistance(hanging.TransformPoint({-0.5f, 0}), {0.5f, 0}), 1e-3f);
        lowest = std::min(lowest, hanging.Position().y);
    }
    // The centre is 0.5 from the pin, so a joined bar cannot get much below -0.5. That makes the
    // -1.0 further down proof of a free fall once the anchor is gone.
    EXPECT_LT(lowest, -0.4f);  // swings from the pin

    scene.Destroy(anchor);
    Step();
    EXPECT_FALSE(hinge.IsJoined());
    Step(30);
    EXPECT_LT(hanging.Position().y, -1.0f);
}

struct FreezeCase {
    const char* name;
    bool freeze;
};

class FreezeRotationTest : public BodiesTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeRotationTest, OffCentreImpactSpinsOnlyAnUnfrozenBody) {
    // The box lands with only its left edge on the brick's corner.
    Object& box = Box("Box", {1.4f, 2}, {1, 1}, BodyType::Dynamic);
    // The box spans x from 0.9 to 1.9 and the brick ends at 1.0, so they meet on a strip of 0.1
    // well away from the box's centre.
    BodyOf(box).SetFreezeRotation(GetParam().freeze);
    Box("Brick", {0, 0}, {2, 0.3f});
    Build();
    float maxSpin = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        // Keeps the peak, as the spin left after the last step may say little about the impact.
        maxSpin = std::max(maxSpin, std::fabs(BodyOf(box).AngularVelocity()));
    }
    if (GetParam().freeze) {
        EXPECT_EQ(box.Rotation(), 0);
        EXPECT_EQ(maxSpin, 0);
    } else {
        EXPECT_GT(std::fabs(box.Rotation()), 20);
        EXPECT_GT(maxSpin, 30);
    }
}

INSTANTIATE_TEST_SUITE_P(Freeze, FreezeRotationTest,
                         ::testing::Values(FreezeCase{"Frozen", true}, FreezeCase{"Free", false}),
                         testing_support::CaseName());

TEST_F(BodiesTest, FastBoxDoesNotPassThroughAThinStaticBrick) {
    Object& box = Box("Box", {0, 5}, {0.5f, 0.5f}, BodyType::Dynamic);
    // At 50 a second the box moves 1 in a step, more than the 0.8 of its own height and the
    // brick's together, so checking just the places where steps end could miss the brick. At rest
    // its centre is at 0.15 + 0.25 = 0.4.
    BodyOf(box).SetVelocity({0, -50});
    Object& brick = Box("Brick", {0, 0}, {2, 0.3f});
    Build();
    Step(40);
    EXPECT_EQ(LogOf(brick).Count(Kind::CollisionBegin), 1);
    EXPECT_NEAR(box.Position().y, 0.4f, 0.02f);
}

TEST_F(BodiesTest, ContinuousForceActsAtEveryStepUntilCleared) {
    Object& box = Box("Box", {0, 0}, {2, 1}, BodyType::Dynamic);  // 2 kg at density 1
    Build();
    Rigidbody& body = BodyOf(box);
    // The force is 39.24 and the weight 19.62, which leaves 19.62 / 2 kg = 9.81 upward. Set once,
    // it lasts through all 50 steps and gives a speed of 9.81 after one second.
    body.SetForce({0, 2 * 9.81f * 2});  // twice its weight: net 9.81 up
    Step(50);
    EXPECT_NEAR(body.Velocity().y, 9.81f, 0.05f);
    body.SetForce({});
    // Added once as well, and still balancing gravity 20 steps later: if it lasted a single step,
    // the speed would have dropped by almost 4.
    body.AddForce({0, 9.81f * 2});  // cancels gravity
    Step(20);
    EXPECT_NEAR(body.Velocity().y, 9.81f, 0.05f);
}

struct ImpulseCase {
    const char* name;
    float mass;  // 0: from the area
    float expectedSpeed;
};

class ImpulseTest : public BodiesTest, public ::testing::WithParamInterface<ImpulseCase> {};

TEST_P(ImpulseTest, ImpulseChangesVelocityByImpulseOverMass) {
    Object& box = Box("Box", {0, 0}, {2, 1}, BodyType::Dynamic);
    // A mass of 0 leaves it to the area, 2 * 1 at density 1 = 2 kg, so the impulse of 4 gives a
    // speed of 2. With the mass set to 8 it gives 0.5.
    BodyOf(box).SetMass(GetParam().mass);
    Build();
    // Straight after creation, before any step: the collider's area already counts.
    BodyOf(box).AddImpulse({4, 0});
    EXPECT_NEAR(BodyOf(box).Velocity().x, GetParam().expectedSpeed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Mass, ImpulseTest,
                         ::testing::Values(ImpulseCase{"FromArea", 0, 2}, ImpulseCase{"Set", 8, 0.5f}),
                         testing_support::CaseName());

TEST_F(BodiesTest, KinematicMovePositionReachesTheTargetInOneStep) {
    Object& platform = Box("Platform", {0, 0}, {2, 0.3f}, BodyType::Kinematic);
    Build();
    Step();
    BodyOf(platform).MovePosition({1, 0.5f});
    Step();
    EXPECT_NEAR(platform.Position().x, 1, 1e-4f);
    EXPECT_NEAR(platform.Position().y, 0.5f, 1e-4f);
    // The move must leave no velocity behind, or the platform would run on past its target in the
    // next step.
    EXPECT_EQ(BodyOf(platform).Velocity(), Vec2{});
    Step();
    EXPECT_NEAR(platform.Position().x, 1, 1e-4f);
}

TEST_F(BodiesTest, GravityCanBeChangedAndScaledPerBody) {
    Object& floating = Box("Floating", {0, 0}, {1, 1}, BodyType::Dynamic);
    BodyOf(floating).SetGravityScale(0);
    Object& falling = Box("Falling", {5, 0}, {1, 1}, BodyType::Dynamic);
    Build();
    EXPECT_EQ(World().Gravity(), (Vec2{0, -9.81f}));
    // Changed after Build and before the first step, so the falling box never feels the old
    // gravity: it gains 2 a second along x and its y stays at 0.
    World().SetGravity({2, 0});
    Step(50);
    EXPECT_EQ(floating.Position().XY(), Vec2{});
    EXPECT_NEAR(BodyOf(falling).Velocity().x, 2, 0.01f);
    EXPECT_NEAR(falling.Position().y, 0, 1e-4f);
}

}  // namespace
}  // namespace platform::test
