/*
 * Turns one frame of the scene into plain numbers for planning: the ball's motion, the sideways
 * range open to it, and a list of obstacles with their boxes and motion. The ball and camera are
 * read first, since the height stretch handed to the piece index hangs on the ball's position.
 * Each piece offered is then filtered, classified and given the motion of the body that carries
 * it.
 */
#include "game/autopilot/scene_snapshot.h"

#include "game/ball/player.h"
#include "game/common/ball_states.h"
#include "game/pieces/blow_up.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace {

bool PartOfBall(const platform::Object& object, const platform::Object& ball) {
    for (const platform::Object* o = &object; o; o = o->Parent())
        if (o == &ball) return true;
    return false;
}

// The nearest body at or above the object: a spike rides on its brick.
const platform::Rigidbody* BodyOf(const platform::Object& object) {
    for (const platform::Object* o = &object; o; o = o->Parent())
        if (const auto* body = o->GetComponent<platform::Rigidbody>()) return body;
    return nullptr;
}

// The order of tests matters: a hazard counts even when its collider is a trigger, while other
// triggers are dropped before their tags are read. An empty result means the planner is not told
// of the object.
std::optional<ObstacleKind> KindOf(const platform::Object& object, const platform::Collider& collider) {
    if (object.CompareTag(ball_tags::kDeath)) return ObstacleKind::Hazard;
    if (collider.IsTrigger()) return std::nullopt;  // pickups and stars
    if (object.CompareTag(ball_tags::kBrick))
        return object.GetComponent<BlowUp>() ? ObstacleKind::Bomb : ObstacleKind::Brick;
    if (object.CompareTag(ball_tags::kLevelComplete)) return std::nullopt;  // where the ball is going
    return ObstacleKind::Blocker;
}

}  // namespace

std::optional<LevelSnapshot> ReadSnapshot(const platform::Scene& scene, const Player& ball,
                                          PieceIndex& pieces) {
    const platform::Camera* camera = platform::Camera::Main(scene);
    if (!camera || !ball.CMP_Rb || !ball.CMP_Box || !ball.CMP_Spr) return std::nullopt;
    const platform::Object& ballObject = ball.GetObject();
    LevelSnapshot s;
    s.ball = ball.CMP_Rb->Position();
    s.ballVelocity = ball.CMP_Rb->Velocity();
    s.ballHalfSize = ball.CMP_Box->Bounds().Size().x * 0.5f;
    const auto* world = scene.FindSystem<platform::PhysicsWorld>();
    // Kept unscaled because the ball and each falling piece apply their own gravity scale to it;
    // without a physics world it is 0.
    const float gravity = world ? world->Gravity().y : 0;
    s.gravity = gravity * ball.CMP_Rb->GravityScale();
    s.maxFallSpeed = ball.maxPlayerSpeed;
    const float cx = camera->GetObject().Position().x;
    // Half the view less half the sprite, so the ball's drawn edge stops at the view's edge: a
    // half width of 5 and a sprite 1 wide leave 4.5 either side of the camera.
    const float room = camera->HalfWidth() - ball.CMP_Spr->Bounds().Size().x * 0.5f;
    s.minX = cx - room;
    s.maxX = cx + room;

    const float low = s.ball.y - kLookBelowBall, high = s.ball.y + kLookAboveBall;
    pieces.ForEachNear(scene, low, high, [&](const platform::Object& object) {
        if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
        const float y = object.Position().y;
        // Moving pieces are offered at any height, so the stretch is tested again here.
        if (y > high || y < low) return;
        // Asked by its exact type, which is a plain compare per component.
        const auto* collider = object.GetComponent<platform::BoxCollider>();
        // The parent walk also drops colliders on the ball's children, which would otherwise read
        // as obstacles.
        if (!collider || PartOfBall(object, ballObject)) return;
        // A ghost brick that lets the ball through now may be solid again when the ball gets there.
        if (!collider->IsEnabled() && !object.CompareTag(ball_tags::kBrick)) return;
        const auto kind = KindOf(object, *collider);
        if (!kind) return;
        Obstacle o{collider->Bounds(), {}, 0, *kind, object.Serial()};
        if (const platform::Rigidbody* body = BodyOf(object)) {
            o.velocity = body->Velocity();
            // Only dynamic bodies get gravity; a piece on another type of body keeps just its
            // velocity, and one with no body stays at zero for both.
            if (body->Type() == platform::BodyType::Dynamic) o.accelerationY = gravity * body->GravityScale();
        }
        s.obstacles.push_back(o);
    });
    return s;
}

std::optional<LevelSnapshot> ReadSnapshot(const platform::Scene& scene, const Player& ball) {
    PieceIndex pieces;
    // This index is thrown away after the call, so a caller reading every frame should keep its
    // own and use the other overload.
    return ReadSnapshot(scene, ball, pieces);
}
