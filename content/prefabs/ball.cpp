#include "content/prefabs/ball.h"

#include "content/anim/ball_graphs.h"
#include "content/skins/skin_catalogue.h"
#include "content/sound/sounds.h"
#include "game/ball/camera_controller.h"
#include "game/ball/player.h"
#include "game/ball/revival_grace.h"
#include "game/ball/skin_controller.h"
#include "game/flow/main.h"
#include "game/frontend/skin_selector.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"

namespace content {
namespace {

using platform::Object;

constexpr float kBallSize = 0.5f;
// The collider is as tall as the drawn ball but narrow: a box as wide as the ball would stand on a brick's
// corner with the ball's centre well past the edge, resting on thin air. Half this width past an edge, the
// drawn ball's lowest point is about two pixels above the corner; any further and it falls on.
constexpr platform::Vec2 kColliderSize{0.2f, kBallSize * 0.9f};
constexpr int kBallOrder = 40;
// Falls faster than this make the ball invincible and shake the camera.
constexpr float kFastFall = 16;

platform::AudioSource& Sound(platform::Scene& scene, Object& parent, const char* name, const char* clip) {
    return scene.CreateObject(name, &parent).AddComponent<platform::AudioSource>(clip);
}

void AddDrawnBall(platform::Scene& scene, Object& ball) {
    Object& sprite = scene.CreateObject("PlayerSprite", &ball);
    sprite.AddComponent<platform::SpriteRenderer>(platform::Sprite("ball_default"), platform::Color{},
                                                  kBallOrder);
    sprite.AddComponent<platform::Animator>(BallSpriteGraph());
    auto& trail = sprite.AddComponent<platform::TrailRenderer>();
    trail.time = 0.3f;
    trail.startWidth = kBallSize * 0.8f;
    trail.sortingOrder = kBallOrder - 2;
    // The fallback skin recolours a trail on the ball itself, which it has none of; start in its colours.
    trail.colorGradient = TrailGradient(SkinCatalogue().front());
}

// Flames around the ball while the fire power-up lasts; the ball's graph switches them on and off.
void AddFlames(platform::Scene& scene, Object& ball) {
    Object& fire = scene.CreateObject(kFireChild, &ball);
    auto& flames = fire.AddComponent<platform::ParticleSystem>();
    flames.rateOverTime = 220;
    flames.startLifetime = {0.12f, 0.3f};
    flames.startSpeed = {0.5f, 2.5f};
    flames.shapeAngle = 90;
    flames.shapeSpread = 120;
    flames.shapeRadius = kBallSize * 0.35f;
    flames.startSize = {0.28f, 0.5f};
    flames.endSize = 0.15f;
    flames.sprite = platform::Sprite("particle_circle");
    flames.startColor =
        platform::ColorRange(platform::Color::Bytes(255, 210, 70), platform::Color::Bytes(255, 110, 30));
    flames.colorOverLifetime = platform::Gradient(
        {{platform::Color::Bytes(255, 255, 255), 0}, {platform::Color::Bytes(230, 40, 20), 1}},
        {{1, 0}, {0.85f, 0.6f}, {0, 1}});
    flames.sortingOrder = kBallOrder - 1;  // over the trail, under the ball
    // The power-up's chime as the flames light.
    fire.AddComponent<platform::AudioSource>(sound::kPickup, 0.8f).SetPlayOnAwake(true);
    fire.SetActive(false);
}

}  // namespace

Object& MakeBall(platform::Scene& scene, Main& main, SkinSelector& skins, const BallParts& parts) {
    Object& ball = scene.CreateObject("Player");
    ball.SetTag("Player");
    ball.SetLocalPosition({0, 1.2f});
    auto& body = ball.AddComponent<platform::Rigidbody>();
    body.SetFreezeRotation(true);
    body.SetContinuousCollision(true);
    body.SetGravityScale(1.4f);
    ball.AddComponent<platform::BoxCollider>().SetSize(kColliderSize);
    // The ball's own sprite only measures it (screen clamp, progress bar); the drawn ball is its child.
    ball.AddComponent<platform::SpriteRenderer>(platform::Sprite("ball_default"),
                                                platform::Color{1, 1, 1, 0});
    ball.AddComponent<platform::Animator>(BallGraph());
    AddDrawnBall(scene, ball);
    AddFlames(scene, ball);

    Object& sounds = scene.CreateObject("Sounds", &ball);
    auto& skin = ball.AddComponent<SkinController>();
    skin.selector = &skins;
    ball.AddComponent<RevivalGrace>().burst = parts.reviveBurst;
    auto& player = ball.AddComponent<Player>();
    player.main = &main;
    player.explosion = parts.explosion;
    player.brickSplashPs = parts.splash;
    player.pop = &Sound(scene, sounds, "Pop", sound::kPop);
    player.death = &Sound(scene, sounds, "Death", sound::kDeath);
    return ball;
}

Object& MakeCamera(platform::Scene& scene, Main& main, Object& ball) {
    Object& o = scene.CreateObject("Main Camera");
    o.SetTag("MainCamera");
    o.SetLocalPosition({0, -1, -10});
    auto& camera = o.AddComponent<platform::Camera>();
    camera.orthographicSize = kCameraSize;
    camera.backgroundColor = platform::Color::Bytes(120, 190, 240);
    auto& follow = o.AddComponent<CameraController>();
    follow.player = &ball;
    follow.main = &main;
    follow.minVelocityEffectBegin = kFastFall;
    // The ball rides a little above the middle, clear of the HUD's numbers with room for its bounces and
    // splashes, and still with most of the view below it to see what comes.
    follow.playerFollowYOffset = 1.25f;
    // The banner advert takes the window's lowest sixteenth: the level's end stays in sight above it.
    follow.bottomStripShare = 1.0f / 16;
    return o;
}

}  // namespace content
