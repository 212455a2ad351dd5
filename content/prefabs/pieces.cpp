/*
 * Builds the templates that LevelGeneration copies and stores their addresses in its PREFAB_
 * fields. Piece lays down what the pieces here share (tag, sprite, one box), Brick fixes the tag
 * and size for bricks, and the functions after them add the behaviour that tells one kind from
 * another. The bricks' sounds and debris are made once and passed round in BrickParts, so
 * different kinds point at the same objects. The order in which components are added is part of
 * the design, for colliders and for behaviours alike. The finish line and the start pad come from
 * separate calls and do not go through the generator.
 */
#include "content/prefabs/pieces.h"

#include "content/anim/piece_graphs.h"
#include "content/prefabs/cannons.h"
#include "content/prefabs/effects.h"
#include "content/sound/sounds.h"
#include "game/levelgen/level_generation.h"
#include "game/pieces/blow_up.h"
#include "game/pieces/breakable.h"
#include "game/pieces/coin.h"
#include "game/pieces/fade_in_out.h"
#include "game/pieces/hinged_brick.h"
#include "game/pieces/horizontal_scrolling.h"
#include "game/pieces/power_up.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace content {
namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;

// The bomb's fuse draws at this order plus one, so anything placed at 11 would compete with it.
constexpr int kPieceOrder = 10;
// In world units. The solid box, the break trigger, the hinge anchors and the start pad all derive
// from it, so a change here moves them together, but not the sprites.
constexpr Vec2 kBrickSize{1.5f, 0.375f};
// The trigger of a breakable brick reaches this far beyond its solid box on every side, so a ball that lands
// touches both in the same step.
constexpr float kBreakReach = 0.05f;
// Hinges sit this far in from the brick's ends.
constexpr float kHingeInset = 0.14f;

// The box added here is the object's first collider, which MakeBreakable counts on when it adds
// its trigger. Without the last argument the box is solid.
Object& Piece(platform::Scene& scene, const char* name, const char* tag, const char* sprite, Vec2 collider,
              bool trigger = false) {
    Object& o = scene.CreateTemplate(name);
    o.SetTag(tag);
    o.AddComponent<platform::SpriteRenderer>(platform::Sprite(sprite), platform::Color{}, kPieceOrder);
    auto& box = o.AddComponent<platform::BoxCollider>();
    box.SetSize(collider);
    box.SetTrigger(trigger);
    return o;
}

// Every kind made here has the same tag and box, so code that looks only at the tag cannot tell a
// bomb from a standard brick.
Object& Brick(platform::Scene& scene, const char* name, const char* sprite) {
    return Piece(scene, name, "Brick", sprite, kBrickSize);
}

// Returns the component, not its object, because the fields it fills hold an AudioSource pointer.
platform::AudioSource& SoundTemplate(platform::Scene& scene, const char* name, const char* clip) {
    return scene.CreateTemplate(name).AddComponent<platform::AudioSource>(clip);
}

// The sounds and effects the bricks share.
struct BrickParts {
    Object* debris;
    platform::AudioSource* crumple;
    platform::AudioSource* explosion;
};

// Breakable, with the trigger beside the solid box (added after it: the solid one is the brick's collider).
Breakable& MakeBreakable(platform::Scene& scene, Object& brick, const BrickParts& parts, Color shards,
                         bool permanently) {
    auto& trigger = brick.AddComponent<platform::BoxCollider>();
    // With a reach of 0.05 the trigger is 1.5 + 0.1 = 1.6 wide and 0.375 + 0.1 = 0.475 high.
    trigger.SetSize({kBrickSize.x + 2 * kBreakReach, kBrickSize.y + 2 * kBreakReach});
    trigger.SetTrigger(true);
    auto& breakable = brick.AddComponent<Breakable>();
    breakable.explosion = parts.debris;
    // Each breakable kind gets its own shards, named after the brick: "BrickHinge" gives
    // "BrickHingeShatter". The joined string lives only until this statement ends.
    breakable.breakParticleSystem = &MakeShatterTemplate(scene, (brick.Name() + "Shatter").c_str(), shards);
    breakable.crumple = parts.crumple;
    breakable.explosionSound = parts.explosion;
    breakable.permanentlyBreakable = permanently;
    return breakable;
}

// Of the shared parts the bomb takes only the explosion sound; its blast is a template of its own.
Object& MakeBomb(platform::Scene& scene, const BrickParts& parts) {
    Object& bomb = Brick(scene, "BrickBomb", "brick_bomb");
    bomb.AddComponent<platform::Animator>(BombGraph());
    // Shown by the fuse: a hot copy of the bomb that swells and blinks over it, fizzing.
    Object& fuse = scene.CreateObject("Fuse", &bomb);
    // The fuse is a child of the bomb, so each bomb needs its own. Besides starting inactive, its
    // sprite has alpha 0: switching it on shows nothing until the alpha is raised too.
    fuse.SetActive(false);
    fuse.AddComponent<platform::SpriteRenderer>(platform::Sprite("brick_bomb"), Color{1, 1, 1, 0},
                                                kPieceOrder + 1);
    auto& fizz = fuse.AddComponent<platform::AudioSource>(sound::kFuse, 0.8f);
    fizz.SetPlayOnAwake(true);
    auto& blowUp = bomb.AddComponent<BlowUp>();
    blowUp.explosion = &MakeBombExplosionTemplate(scene);
    blowUp.explosionSound = parts.explosion;
    return bomb;
}

Object& MakeHinged(platform::Scene& scene, const BrickParts& parts) {
    Object& brick = Brick(scene, "BrickHinge", "brick_hinge");
    // It hangs where it is placed until the ball first lands on it.
    brick.AddComponent<platform::Rigidbody>().SetStartsAsleep(true);
    // One hinge near each end: 0.5 * 1.5 - 0.14 = 0.61, so the anchors lie at x = -0.61 and x =
    // 0.61, level with the brick's middle.
    for (const float x : {-1.0f, 1.0f})
        brick.AddComponent<platform::HingeJoint>().SetAnchor({x * (0.5f * kBrickSize.x - kHingeInset), 0});
    // Breakable first: a brick the ball smashes is gone before its hinge could creak.
    MakeBreakable(scene, brick, parts, Color::Bytes(150, 110, 220), false);
    brick.AddComponent<HingedBrick>().creak = &SoundTemplate(scene, "Creak", sound::kCreak);
    return brick;
}

Object& MakeMoving(platform::Scene& scene, const BrickParts& parts) {
    Object& brick = Brick(scene, "BrickMoving", "brick_moving");
    // A kinematic body is not pushed by gravity or by a landing ball, so the brick keeps to the
    // path its script gives it.
    brick.AddComponent<platform::Rigidbody>().SetType(platform::BodyType::Kinematic);
    brick.AddComponent<HorizontalScrolling>();
    MakeBreakable(scene, brick, parts, Color::Bytes(80, 196, 120), false);
    return brick;
}

}  // namespace

void MakePieceTemplates(platform::Scene& scene, LevelGeneration& generation, Object& starBurst,
                        Object& debris) {
    // The struct itself ends with this function. The bricks copy the pointers out of it, so it is
    // the objects behind them that must last as long as the templates.
    const BrickParts parts{&debris, &SoundTemplate(scene, "Crumple", sound::kCrumple),
                           &SoundTemplate(scene, "ExplosionSound", sound::kExplosion)};
    Object& standard = Brick(scene, "Brick", "brick_standard");
    MakeBreakable(scene, standard, parts, Color::Bytes(86, 170, 240), false);
    generation.PREFAB_BRICK = &standard;
    Object& breakable = Brick(scene, "BrickBreakable", "brick_breakable");
    MakeBreakable(scene, breakable, parts, Color::Bytes(210, 152, 92), true);
    generation.PREFAB_BRICK_BREAKABLE = &breakable;
    generation.PREFAB_BRICK_HORIZONTAL_SCROLLING = &MakeMoving(scene, parts);
    Object& ghost = Brick(scene, "BrickGhost", "brick_ghost");
    ghost.AddComponent<FadeInOut>();
    generation.PREFAB_BRICK_GHOST = &ghost;
    generation.PREFAB_BRICK_BOMB = &MakeBomb(scene, parts);
    generation.PREFAB_BRICK_HINGE = &MakeHinged(scene, parts);

    MakeCannonTemplates(scene, generation);

    // A trigger, so the ball is not bounced by it. It has no script: the tag "Death", which the
    // bomb's blast also uses, is all that marks it.
    generation.PREFAB_ENEMY_SPIKE = &Piece(scene, "Spike", "Death", "spike", {0.4f, 0.25f}, true);
    Object& fire = Piece(scene, "PowerUpFire", "Power Up", "power_fire", {0.5f, 0.5f}, true);
    fire.AddComponent<PowerUp>();
    generation.PREFAB_POWERUP_FIRE = &fire;

    // Untagged, unlike the other pieces here: the Coin component, not a tag, makes it a pickup.
    Object& coin = Piece(scene, "Star", "Untagged", "star", {0.5f, 0.5f}, true);
    coin.AddComponent<Coin>().coinSmash = &starBurst;
    generation.PREFAB_COIN = &coin;
}

// Solid, since Piece is called without the trigger argument. Its width is that of a 9:16 view ten
// units high: 10 * 9 / 16 = 5.625.
Object& MakeFinishLineTemplate(platform::Scene& scene) {
    return Piece(scene, "FinishLine", "LEVEL COMPLETE", "finish_line", {5.625f, 0.75f});
}

// A live object, not a template, so it is there as soon as the scene is built. It has a standard
// brick's look, tag and box but no Breakable, so nothing here lets it be smashed.
Object& MakeStartPad(platform::Scene& scene) {
    Object& pad = scene.CreateObject("StartPad");
    pad.SetTag("Brick");
    pad.SetLocalPosition({0, 0.5f});
    pad.AddComponent<platform::SpriteRenderer>(platform::Sprite("brick_standard"), platform::Color{},
                                               kPieceOrder);
    pad.AddComponent<platform::BoxCollider>().SetSize(kBrickSize);
    return pad;
}

}  // namespace content
