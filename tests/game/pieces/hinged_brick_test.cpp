#include "game/pieces/hinged_brick.h"

#include <gtest/gtest.h>

#include "pieces_fixture.h"
#include "platform/physics/physics_world.h"

namespace {

using namespace pieces_testing;

class HingedBrickTest : public PiecesScene {
protected:
    Object& Hinged(Vec2 at = {0, -3}) { return Started(generation->PREFAB_BRICK_HINGE, at); }
    // The anchors' x of the hinges left on the brick.
    static std::vector<float> Hinges(const Object& brick) {
        std::vector<float> out;
        for (const auto& c : brick.Components())
            if (auto* joint = dynamic_cast<const platform::HingeJoint*>(c.get()); joint && !c->IsDestroying())
                out.push_back(joint->Anchor().x);
        return out;
    }
};

TEST_F(HingedBrickTest, TheHingeOnTheBallsSideGoesOnceWithOneCreak) {
    struct Case {
        float ballX;
        bool leftRemains;
    };
    // Exactly above the centre counts as the left.
    for (const Case& c : {Case{0.4f, true}, Case{-0.4f, false}, Case{0, false}, Case{0.001f, true}}) {
        SCOPED_TRACE(c.ballX);
        StartWithPieces();
        Object& brick = Hinged({1, -3});
        ASSERT_EQ(Hinges(brick).size(), 2u);
        auto& hinged = *brick.GetComponent<HingedBrick>();
        // The body may have settled a hair off its place: measured from where it is.
        const float x = brick.Position().x;
        Place({x + c.ballX, -2.5f});
        hinged.OnCollisionBegin(BallHit());
        Frame();
        const std::vector<float> left = Hinges(brick);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0] < 0, c.leftRemains);
        EXPECT_TRUE(hinged.isOneHingeDestroyed);
        EXPECT_EQ(platform::Audio::PlayCount(sound::kCreak), 1);
        EXPECT_EQ(hinged.creak->GetObject().Parent(), &brick);

        Place({x - c.ballX, -2.5f});
        hinged.OnCollisionBegin(BallHit());
        Frame();
        EXPECT_EQ(Hinges(brick).size(), 1u);
        EXPECT_EQ(platform::Audio::PlayCount(sound::kCreak), 1);
        NextCase();
    }
}

TEST_F(HingedBrickTest, OnlyTheBallTakesAHinge) {
    StartWithPieces();
    Object& brick = Hinged();
    platform::Collision byCrate = BallHit();
    Object& crate = scene().CreateObject("Crate");
    byCrate.otherObject = &crate;
    brick.GetComponent<HingedBrick>()->OnCollisionBegin(byCrate);
    Frame();
    EXPECT_EQ(Hinges(brick).size(), 2u);
    EXPECT_FALSE(brick.GetComponent<HingedBrick>()->isOneHingeDestroyed);
}

// Under gravity the template hangs still on both hinges; a ball landing right of the centre takes the right
// hinge and the brick swings down on the right about the left one.
TEST_F(HingedBrickTest, TheBrickHangsThenSwingsDownOnTheBallsSide) {
    StartWithPieces();
    scene().System<platform::PhysicsWorld>().SetGravity({0, -9.81f});
    Object& brick = Hinged({0, -3});
    Frames(30);
    EXPECT_NEAR(brick.Rotation(), 0, 0.5f);
    EXPECT_NEAR(brick.Position().y, -3, 0.02f);

    Enter(s::kNormalFalling);
    Place({0.5f, -2.3f}, {0, -6});
    for (int i = 0; i < 30 && Hinges(brick).size() == 2; ++i) Frame();
    ASSERT_EQ(Hinges(brick).size(), 1u);
    Frames(40);
    const float turned = brick.Rotation() > 180 ? brick.Rotation() - 360 : brick.Rotation();
    EXPECT_LT(turned, -30) << "clockwise: the right end drops";
    EXPECT_LT(brick.TransformPoint({0.6f, 0}).y, brick.TransformPoint({-0.6f, 0}).y);
}

}  // namespace
