/*
 * Builds the templates for the game's short-lived effects: brick splashes and shatters,
 * explosions, confetti, and the bursts for death, revival and a collected star. Each maker creates
 * a template in the scene, gives it particles through Burst or Flash, adds any sprites, colliders
 * or sounds, and returns it for the caller to hand on. Burst writes shared defaults, so a maker's
 * own settings must come after it or they are overwritten. Most templates carry a timer that
 * removes them; the splash does not. Sorting orders decide what covers what, both within an effect
 * and against the ball.
 */
#include "content/prefabs/effects.h"

#include "content/anim/piece_graphs.h"
#include "content/sound/sounds.h"
#include "game/pieces/pause_particle_emission_on_time.h"
#include "game/pieces/self_destruct_on_time.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace content {
namespace {

using platform::Color;
using platform::Gradient;
using platform::ParticleSystem;

// Effects draw above the pieces and below the ball; the death burst above the ball and the end screen's dim.
constexpr int kEffectOrder = 20;
// The ball is drawn at 40, so 45 is in front of it; the death burst also uses the order one above
// this.
constexpr int kBurstOrder = 45;

// A one-shot burst that fades out over its particles' lives.
ParticleSystem& Burst(platform::Object& o, int count, const char* sprite) {
    // No looping and a rate of zero leave the single burst at time 0 as the only source of
    // particles. The caller gets the system back to set lifetime, speed, size and colour.
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.loop = false;
    ps.duration = 0.1f;
    ps.rateOverTime = 0;
    ps.bursts = {{0, count}};
    ps.sprite = platform::Sprite(sprite);
    ps.sortingOrder = kEffectOrder;
    // The colour keys are white throughout, so only alpha changes: full until 60% of a particle's
    // life, then down to nothing, for example 0.5 at 80%.
    ps.colorOverLifetime = Gradient({{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 1}}, {{1, 0}, {1, 0.6f}, {0, 1}});
    return ps;
}

// One soft disc of colour that swells from one size to another as it fades.
void Flash(platform::Object& o, float seconds, float fromSize, float toSize, Color color, int order) {
    // A single particle with equal ends in its ranges and no speed: nothing is left to chance, and
    // the disc stays where it appears.
    auto& flash = Burst(o, 1, "particle_soft");
    flash.startLifetime = {seconds, seconds};
    flash.startSpeed = {0, 0};
    flash.startSize = {fromSize, fromSize};
    flash.endSize = toSize;
    flash.startColor = platform::ColorRange(color, color);
    flash.sortingOrder = order;
}

// The timer must outlast the longest particle life in the effect, or the last particles vanish in
// mid-fade. The bomb's smoke lives up to 1.1 seconds, for example, and its timer is 1.3.
void RemoveAfter(platform::Object& o, float seconds) {
    o.AddComponent<SelfDestructOnTime>().timer = seconds;
}

}  // namespace

// Unlike the other templates it neither plays on awake nor removes itself, so it waits until it is
// told to play and can be played again for the next brick.
platform::Object& MakeSplashTemplate(platform::Scene& scene) {
    platform::Object& o = scene.CreateTemplate("BrickSplash");
    auto& ps = Burst(o, 14, "particle_circle");
    ps.playOnAwake = false;
    ps.startLifetime = {0.25f, 0.45f};
    ps.startSpeed = {1.5f, 3.5f};
    ps.startSize = {0.06f, 0.14f};
    ps.shapeAngle = 90;
    ps.shapeSpread = 150;
    ps.gravityModifier = 0.6f;
    ps.endSize = 0.3f;
    return o;
}

platform::Object& MakeExplosionTemplate(platform::Scene& scene) {
    platform::Object& o = scene.CreateTemplate("Explosion");
    o.AddComponent<platform::SpriteRenderer>(platform::Sprite("explosion"), Color{1, 1, 1, 0.9f},
                                             kEffectOrder);
    // The body makes the whole explosion sink, at half the usual gravity. Its collider is not made
    // a trigger and gets no "Death" tag, unlike the bomb's blast.
    auto& body = o.AddComponent<platform::Rigidbody>();
    body.SetGravityScale(0.5f);
    o.AddComponent<platform::BoxCollider>().SetSize({0.6f, 0.6f});
    auto& shards = Burst(o, 18, "particle_shard");
    shards.startLifetime = {0.4f, 0.8f};
    shards.startSpeed = {2, 6};
    shards.startSize = {0.08f, 0.2f};
    shards.angularVelocity = {-360, 360};
    shards.gravityModifier = 1;
    shards.startColor = platform::ColorRange(Color::Bytes(255, 220, 120), Color::Bytes(255, 120, 40));
    RemoveAfter(o, 1.0f);
    return o;
}

// The caller picks name and colour, so one maker serves several kinds of brick. Shards range from
// that colour to one 35% of the way to white: a channel of 0.2 goes up to 0.2 + 0.8 * 0.35 = 0.48.
platform::Object& MakeShatterTemplate(platform::Scene& scene, const char* name, Color color) {
    platform::Object& o = scene.CreateTemplate(name);
    auto& shards = Burst(o, 16, "particle_shard");
    shards.startLifetime = {0.45f, 0.8f};
    shards.startSpeed = {0.5f, 2.5f};
    shards.startSize = {0.1f, 0.22f};
    shards.startRotation = {0, 360};
    shards.angularVelocity = {-540, 540};
    shards.shapeRadius = 0.5f;
    shards.gravityModifier = 0.8f;
    shards.endSize = 0.5f;
    shards.startColor = platform::ColorRange(color, platform::Lerp(color, Color{1, 1, 1, 1}, 0.35f));
    RemoveAfter(o, 1.2f);
    return o;
}

platform::Object& MakeBombExplosionTemplate(platform::Scene& scene) {
    platform::Object& o = scene.CreateTemplate("BombExplosion");
    o.AddComponent<platform::Animator>(BombExplosionGraph());
    auto& sparks = Burst(o, 30, "particle_shard");
    sparks.startLifetime = {0.4f, 0.9f};
    sparks.startSpeed = {3, 9};
    sparks.startSize = {0.08f, 0.22f};
    sparks.angularVelocity = {-720, 720};
    sparks.gravityModifier = 1;
    sparks.startColor = platform::ColorRange(Color::Bytes(255, 230, 130), Color::Bytes(255, 110, 30));
    // Sparks at 22 cover the fireball at 21, which covers the flash and the smoke at 20.
    sparks.sortingOrder = kEffectOrder + 2;

    platform::Object& flash = scene.CreateObject("Flash", &o);
    // Starts with alpha 0, so the flash stays invisible until its alpha is raised.
    flash.AddComponent<platform::SpriteRenderer>(platform::Sprite("flash"), Color{1, 0.95f, 0.8f, 0},
                                                 kEffectOrder);
    platform::Object& fireball = scene.CreateObject("Fireball", &o);
    fireball.AddComponent<platform::SpriteRenderer>(platform::Sprite("explosion"), Color{}, kEffectOrder + 1);
    platform::Object& smoke = scene.CreateObject("Smoke", &o);
    auto& puffs = Burst(smoke, 10, "particle_soft");
    puffs.startLifetime = {0.7f, 1.1f};
    puffs.startSpeed = {0.4f, 1.6f};
    puffs.startSize = {0.5f, 0.9f};
    puffs.endSize = 2.2f;
    // Slightly negative gravity makes the smoke drift upwards while the sparks fall.
    puffs.gravityModifier = -0.05f;
    puffs.startColor = platform::ColorRange(Color{0.35f, 0.33f, 0.32f, 0.7f}, Color{0.6f, 0.56f, 0.5f, 0.6f});

    // The hazard is a child of its own, so the "Death" tag applies to this box and not to the
    // root. Centred on a 1.5 x 0.375 brick, it reaches 0.2 units past each end and about 0.36
    // above and below.
    platform::Object& blast = scene.CreateObject("Blast", &o);
    blast.SetTag("Death");
    auto& box = blast.AddComponent<platform::BoxCollider>();
    box.SetSize({1.9f, 1.1f});
    box.SetTrigger(true);
    RemoveAfter(o, 1.3f);
    return o;
}

platform::Object& MakeConfettiTemplate(platform::Scene& scene) {
    platform::Object& o = scene.CreateTemplate("Confetti");
    auto& ps = Burst(o, 80, "particle_square");
    ps.startLifetime = {1.6f, 2.6f};
    ps.startSpeed = {6, 12};
    ps.startSize = {0.1f, 0.2f};
    ps.startRotation = {0, 360};
    ps.angularVelocity = {-540, 540};
    ps.shapeAngle = 90;
    ps.shapeSpread = 40;
    ps.gravityModifier = 0.5f;
    ps.velocityOverLifetimeX = {-0.8f, 0.8f};
    ps.startColor = platform::ColorRange(Gradient({{Color::Bytes(255, 80, 90), 0},
                                                   {Color::Bytes(255, 210, 60), 0.33f},
                                                   {Color::Bytes(70, 200, 120), 0.66f},
                                                   {Color::Bytes(80, 150, 255), 1}},
                                                  {}));
    ps.sortingOrder = 60;
    // Emission pauses at 0.2 seconds, after the burst at time 0 and the system's 0.1-second
    // duration, so no piece is held back.
    o.AddComponent<PauseParticleEmissionOnTime>().timer = 0.2f;
    RemoveAfter(o, 3.5f);
    return o;
}

platform::Object& MakeDeathBurstTemplate(platform::Scene& scene) {
    platform::Object& o = scene.CreateTemplate(kDeathBurst);
    // A red flash over a dark one, then dark and red shards that fall away: it reads on a pale sky as on
    // the night's.
    Flash(o, 0.3f, 1.8f, 3.2f, Color::Bytes(40, 20, 40, 200), kBurstOrder);
    // The red disc starts smaller than the dark one (1.4 against 1.8) and is drawn one order above
    // it, so the dark one shows as a rim. It needs its own object because each object here holds
    // one particle system.
    Flash(scene.CreateObject("Flash", &o), 0.25f, 1.4f, 2.6f, Color::Bytes(255, 70, 50), kBurstOrder + 1);
    platform::Object& shardsObject = scene.CreateObject("Shards", &o);
    auto& shards = Burst(shardsObject, 26, "particle_circle");
    shards.startLifetime = {0.35f, 0.7f};
    shards.startSpeed = {3, 7};
    shards.startSize = {0.09f, 0.2f};
    shards.gravityModifier = 0.8f;
    shards.startColor = platform::ColorRange(Color::Bytes(230, 50, 40), Color::Bytes(50, 40, 60));
    shards.sortingOrder = kBurstOrder + 1;
    // Only the root carries the timer; the shards live at most 0.7 seconds, so they have faded by
    // then.
    RemoveAfter(o, 1.0f);
    return o;
}

platform::Object& MakeReviveBurstTemplate(platform::Scene& scene) {
    platform::Object& o = scene.CreateTemplate("ReviveBurst");
    // A green ring of light that widens round the ball, and golden sparks rising from it.
    Flash(o, 0.5f, 0.6f, 3.5f, Color::Bytes(90, 240, 140), kBurstOrder);
    platform::Object& sparksObject = scene.CreateObject("Sparks", &o);
    auto& sparks = Burst(sparksObject, 24, "particle_star");
    sparks.startLifetime = {0.5f, 0.9f};
    sparks.startSpeed = {1.5f, 4};
    sparks.startSize = {0.1f, 0.22f};
    sparks.shapeAngle = 90;
    sparks.shapeSpread = 160;
    // Negative gravity is what makes the sparks rise; a positive value would let them fall like
    // the death shards.
    sparks.gravityModifier = -0.2f;
    sparks.startColor = platform::ColorRange(Color::Bytes(255, 240, 120), Color::Bytes(120, 255, 170));
    sparks.sortingOrder = kBurstOrder;
    o.AddComponent<platform::AudioSource>(sound::kRevive, 0.9f).SetPlayOnAwake(true);
    RemoveAfter(o, 1.2f);
    return o;
}

// Keeps Burst's sorting order of 20, so unlike the death and revival bursts it is drawn behind the
// ball.
platform::Object& MakeStarBurstTemplate(platform::Scene& scene) {
    platform::Object& o = scene.CreateTemplate("StarBurst");
    auto& ps = Burst(o, 16, "particle_star");
    ps.startLifetime = {0.3f, 0.6f};
    ps.startSpeed = {1.5f, 4};
    ps.startSize = {0.1f, 0.22f};
    ps.startColor = platform::ColorRange(Color::Bytes(255, 230, 90), Color::Bytes(255, 180, 40));
    // The pickup's chime rings from the burst, which outlives it (the star is gone at once).
    o.AddComponent<platform::AudioSource>(sound::kPickup, 0.8f).SetPlayOnAwake(true);
    RemoveAfter(o, 1.0f);
    return o;
}

}  // namespace content
