#include "content/prefabs/cannons.h"

#include "content/anim/cannon_graph.h"
#include "content/sound/sounds.h"
#include "game/levelgen/level_generation.h"
#include "game/pieces/cannon.h"
#include "game/pieces/self_destruct_out_of_bounds.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace content {
namespace {

using platform::Object;

// Above the bricks, so that a shot is seen crossing them; the turret hides the ball as it leaves.
constexpr int kShotOrder = 14;
constexpr int kCannonOrder = 15;

constexpr float kShotVolume = 0.7f;

Object& MakeCannonBall(platform::Scene& scene) {
    Object& o = scene.CreateTemplate("CannonBall");
    o.SetTag("Death");
    o.AddComponent<platform::SpriteRenderer>(platform::Sprite("cannon_ball"), platform::Color{}, kShotOrder);
    auto& body = o.AddComponent<platform::Rigidbody>();
    body.SetGravityScale(0);  // flies straight along its aim
    body.SetFreezeRotation(true);
    auto& box = o.AddComponent<platform::BoxCollider>();
    box.SetSize({0.24f, 0.24f});
    box.SetTrigger(true);
    o.AddComponent<SelfDestructOutOfBounds>();  // gone once it has left the view on any side
    return o;
}

struct CannonKind {
    const char* name;
    Cannon::FireType type;
    float fireRate;   // seconds
    const char* aim;  // the frame it waits with before its first shot
};

Object& MakeCannon(platform::Scene& scene, const CannonKind& kind, Object& ball,
                   platform::AudioSource& shot) {
    Object& o = scene.CreateTemplate(kind.name);
    o.AddComponent<platform::SpriteRenderer>(platform::Sprite(kind.aim), platform::Color{}, kCannonOrder);
    // Round the turret, whose pivot lies 0.4 above the centre: 0.8 of this height, where the shot leaves.
    // A trigger, and harmless: the ball may graze a cannon at the edge; only its shots kill.
    auto& box = o.AddComponent<platform::BoxCollider>();
    box.SetSize({0.5f, 0.5f});
    box.SetOffset({0, 0.4f});
    box.SetTrigger(true);
    o.AddComponent<platform::Animator>(CannonGraph());
    auto& cannon = o.AddComponent<Cannon>();
    cannon.type = kind.type;
    cannon.fireRate = kind.fireRate;
    cannon.cannonBallSpeed = 4.5f;
    cannon.cannonBall = &ball;
    cannon.fire = &shot;
    return o;
}

}  // namespace

void MakeCannonTemplates(platform::Scene& scene, LevelGeneration& generation) {
    Object& ball = MakeCannonBall(scene);
    auto& shot =
        scene.CreateObject("CannonShot").AddComponent<platform::AudioSource>(sound::kCannon, kShotVolume);
    generation.PREFAB_ENEMY_SIDE_CANNON_STRAIGHT =
        &MakeCannon(scene, {"CannonStraight", Cannon::FireType::Straight, 3, "cannon"}, ball, shot);
    generation.PREFAB_ENEMY_SIDE_CANNON_45 =
        &MakeCannon(scene, {"Cannon45", Cannon::FireType::FourtyFive, 3.2f, "cannon_45"}, ball, shot);
    generation.PREFAB_ENEMY_SIDE_CANNON_BOTH =
        &MakeCannon(scene, {"CannonBoth", Cannon::FireType::Both, 2.6f, "cannon"}, ball, shot);
}

}  // namespace content
