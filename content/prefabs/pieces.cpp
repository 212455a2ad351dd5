#include "content/prefabs/pieces.h"

#include "content/prefabs/cannons.h"
#include "game/levelgen/level_generation.h"
#include "game/pieces/breakable.h"
#include "game/pieces/coin.h"
#include "game/pieces/power_up.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"

namespace content {
namespace {

using platform::Object;
using platform::Vec2;

constexpr int kPieceOrder = 10;
constexpr Vec2 kBrickSize{1.5f, 0.375f};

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

Object& Brick(platform::Scene& scene, const char* name, const char* sprite) {
    return Piece(scene, name, "Brick", sprite, kBrickSize);
}

}  // namespace

void MakePieceTemplates(platform::Scene& scene, LevelGeneration& generation, Object& starBurst) {
    generation.PREFAB_BRICK = &Brick(scene, "Brick", "brick_standard");
    Object& breakable = Brick(scene, "BrickBreakable", "brick_breakable");
    breakable.AddComponent<Breakable>();
    generation.PREFAB_BRICK_BREAKABLE = &breakable;
    generation.PREFAB_BRICK_HORIZONTAL_SCROLLING = &Brick(scene, "BrickMoving", "brick_moving");
    generation.PREFAB_BRICK_GHOST = &Brick(scene, "BrickGhost", "brick_ghost");
    generation.PREFAB_BRICK_BOMB = &Brick(scene, "BrickBomb", "brick_bomb");
    generation.PREFAB_BRICK_HINGE = &Brick(scene, "BrickHinge", "brick_hinge");

    MakeCannonTemplates(scene, generation);

    generation.PREFAB_ENEMY_SPIKE = &Piece(scene, "Spike", "Death", "spike", {0.4f, 0.25f}, true);
    Object& fire = Piece(scene, "PowerUpFire", "Power Up", "power_fire", {0.5f, 0.5f}, true);
    fire.AddComponent<PowerUp>();
    generation.PREFAB_POWERUP_FIRE = &fire;

    Object& coin = Piece(scene, "Star", "Untagged", "star", {0.5f, 0.5f}, true);
    coin.AddComponent<Coin>().coinSmash = &starBurst;
    generation.PREFAB_COIN = &coin;
}

Object& MakeFinishLineTemplate(platform::Scene& scene) {
    return Piece(scene, "FinishLine", "LEVEL COMPLETE", "finish_line", {5.625f, 0.75f});
}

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
