#include <gtest/gtest.h>

#include "content/scenes/game_scene_fixture.h"
#include "game/ball/player.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace {

// The ball dropped beside one of the scene's own bricks, placed high above the level where nothing else is.
class BallColliderTest : public testing_support::GameSceneTest {
protected:
    static constexpr float kBrickY = 20;

    // Drops the ball with its centre `pastEdge` world units beyond the brick's right edge (negative: over the
    // brick) and returns the ball's height above the brick's top after a second; `bounced` tells whether it
    // bounced on the brick's top (the ball records the brick it lands on).
    float DropPastEdge(float pastEdge, bool& bounced) {
        platform::Scene& scene = OpenBuiltMain();
        const platform::Object* brickTemplate = scene.FindTemplate("Brick");
        platform::Object* ball = scene.Find("Player");
        if (!brickTemplate || !ball) {
            ADD_FAILURE() << "the scene has no brick template or no ball";
            return 0;
        }
        platform::Object& brick = scene.Instantiate(*brickTemplate, {-1, kBrickY, 0});
        const auto* box = brick.GetComponent<platform::BoxCollider>();
        Frames(1);
        const platform::Bounds top = box->Bounds();
        auto* body = ball->GetComponent<platform::Rigidbody>();
        body->SetPosition({top.max.x + pastEdge, top.max.y + 1});
        body->SetVelocity({0, 0});
        Frames(60);
        const platform::Object* landedOn = ball->GetComponent<Player>()->lastBrickContact.Get();
        bounced = landedOn == &brick;
        return body->Position().y - top.max.y;
    }
};

TEST_F(BallColliderTest, AtBrickEdgeTheBallLandsOnlyWhereItsDrawnCircleReachesTheBrick) {
    const struct {
        float pastEdge;
        bool lands;
    } cases[] = {
        {-0.3f, true},   // well over the brick
        {0.05f, true},   // a sliver past: the drawn ball still touches the corner
        {0.12f, false},  // the circle's lowest point is past the edge: it falls on
        {0.2f, false},   // a wide box would still stand here, on thin air
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pastEdge);
        bool bounced = false;
        const float height = DropPastEdge(c.pastEdge, bounced);
        if (c.lands) {
            EXPECT_GT(height, 0) << "the ball should rest or bounce on the brick";
            EXPECT_TRUE(bounced) << "a landing on the top is a bounce";
        } else {
            EXPECT_LT(height, -1) << "the ball should fall past the brick";
        }
    }
}

}  // namespace
