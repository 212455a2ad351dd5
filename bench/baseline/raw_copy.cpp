/*
 * Copies a play that runs in the engine into plain Box2D bodies and flat drawing entries that need
 * no engine objects to run. CopyWorld rebuilds bodies, fixtures and hinges in world_ and notes
 * each brick in pieces_; CopyDrawing then lists what is drawn, back to front, in drawing_.
 * CopyWorld has to come first, because the drawing entries take their bodies from bodies_ and
 * pieces_. With live_ set, the blast, the cannons and the shots in flight are copied too. Textures
 * and particle effects are made once and shared by all entries that use them.
 */
#include <cmath>

#include "baseline/raw_play.h"
#include "game/ball/camera_controller.h"
#include "game/ball/player.h"
#include "game/ball/skin_controller.h"
#include "game/common/ball_states.h"
#include "game/pieces/blow_up.h"
#include "game/pieces/breakable.h"
#include "game/pieces/cannon.h"
#include "game/pieces/fade_in_out.h"
#include "game/pieces/hinged_brick.h"
#include "game/pieces/horizontal_scrolling.h"
#include "game/pieces/self_destruct_out_of_bounds.h"
#include "game/scenery/background_scenery.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/internal/component_of.h"
#include "platform/physics/internal/world_state.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "support/raw_texture.h"

namespace bench {

// The live side's piece for an engine object, made on first sight; nullptr for what is not a brick.
RawPiece* RawPlay::PieceOf(const platform::Object& o) {
    if (!o.CompareTag(ball_tags::kBrick)) return nullptr;
    // The index is read before the piece is appended, so a new object gets the slot that
    // emplace_back fills next. With three pieces known, the fourth gets index 3.
    auto [it, fresh] = pieceIndex_.try_emplace(&o, pieces_.size());
    if (!fresh) return &pieces_[it->second];
    // pieces_ is contiguous and may move as it grows, so a returned pointer holds only until the
    // next new piece is added. Anything kept for longer uses the index.
    RawPiece& p = pieces_.emplace_back();
    p.y = o.Position().y;
    // The first match decides the kind: a permanently breakable brick that also scrolls is
    // Breakable, not Moving. A Breakable without that flag falls through to the tests below, and a
    // brick that matches none keeps the default kind.
    if (const auto* b = o.GetComponent<Breakable>(); b && b->permanentlyBreakable) {
        p.kind = RawPiece::Kind::Breakable;
        p.shatter = &EffectOf(*b->breakParticleSystem->GetComponent<platform::ParticleSystem>());
    } else if (o.GetComponent<BlowUp>()) {
        p.kind = RawPiece::Kind::Bomb;
    } else if (const auto* f = o.GetComponent<FadeInOut>()) {
        p.kind = RawPiece::Kind::Ghost;
        p.every = f->ghostEverySeconds;
        p.duration = f->ghostDuration;
        // The timer is taken as it stands, so the copy carries on in the middle of the ghost's
        // cycle rather than at its start.
        p.timer = f->ghostTimer;
    } else if (const auto* h = o.GetComponent<HorizontalScrolling>()) {
        p.kind = RawPiece::Kind::Moving;
        p.speed = h->scrollSpeed;
        p.halfWidth = 0.5f * h->spr->Bounds().Size().x;
    } else if (o.GetComponent<HingedBrick>()) {
        p.kind = RawPiece::Kind::Hinged;
    }
    return &p;
}

// Works in two passes: first every body with its fixtures, then the joints, which need both of
// their bodies to exist. The map from engine body to copy lives only for this call; bodies_ keeps
// the lasting link, by object, for those with a Rigidbody.
void RawPlay::CopyWorld(const EnginePlay& source) {
    b2World& engine = source.Scene().System<platform::PhysicsWorld>().State().World();
    std::map<const b2Body*, b2Body*> copies;
    for (b2Body* b = engine.GetBodyList(); b; b = b->GetNext()) {
        const b2BodyDef def = DefOf(*b);
        b2Body* copy = world_.CreateBody(&def);
        copies[b] = copy;
        const platform::Rigidbody* rb = platform::internal::RigidbodyOf(*b);
        if (rb) bodies_[&rb->GetObject()] = copy;
        // A shot already in flight flies on, and goes once it has left the view.
        if (rb && live_ && rb->GetObject().GetComponent<SelfDestructOutOfBounds>()) shots_.push_back(copy);
        if (rb && &rb->GetObject() == &source.Ball()) ball_ = copy;
        // With several static bodies, the last one in the engine's list stays as ground_.
        if (b->GetType() == b2_staticBody) ground_ = copy;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd = DefOf(*f);
            const platform::Object& o = platform::internal::ColliderOf(*f)->GetObject();
            RawPiece* piece = PieceOf(o);
            // A piece is stored as its index plus one, so piece 0 gives 1 and never a zero
            // pointer. An index stays right when pieces_ moves, where an address would not.
            fd.userData.pointer = piece ? 1 + std::uintptr_t(piece - pieces_.data()) : kOtherFixture;
            b2Fixture* made = copy->CreateFixture(&fd);
            if (piece) piece->fixtures.push_back(made);
            // A brick on a static body gets no body here, so its sprite is later drawn at the
            // position copied from the engine.
            if (piece && b->GetType() != b2_staticBody) piece->body = copy;
        }
    }
    CopyJoints(engine, copies);
    listener_.ball = ball_;
    const Player& player = *source.Ball().GetComponent<Player>();
    ballHalfWidth_ = player.CMP_Spr->Bounds().Size().x * 0.5f;
    // A quarter of the box's height: a box 2 units high gives 0.5.
    splashDrop_ = player.CMP_Box->Bounds().Size().y * 0.25f;
    bounceSpeed_ = player.bounceBackSpeed;
    fastestFall_ = player.maxPlayerSpeed;
    spinSeconds_ = player.CMP_Skin->rotationAnimationDuration;
}

// The hinges, so the hinged bricks hang as they do in the engine; the live side keeps them by brick.
void RawPlay::CopyJoints(b2World& engine, const std::map<const b2Body*, b2Body*>& copies) {
    for (b2Joint* j = engine.GetJointList(); j; j = j->GetNext()) {
        // The cast is unchecked, so the engine's world may hold revolute joints only.
        const auto& hinge = *static_cast<const b2RevoluteJoint*>(j);
        b2RevoluteJointDef def;
        // at() throws if a joint's body was not copied, so this runs after the whole body list is
        // done.
        def.bodyA = copies.at(j->GetBodyA());
        def.bodyB = copies.at(j->GetBodyB());
        def.localAnchorA = hinge.GetLocalAnchorA();
        def.localAnchorB = hinge.GetLocalAnchorB();
        def.referenceAngle = hinge.GetReferenceAngle();
        // Anchors and reference angle are all that is carried over; the definition's other fields
        // keep Box2D's defaults, with no limit and no motor.
        b2Joint* made = world_.CreateJoint(&def);
        const platform::HingeJoint& owner = *platform::internal::HingeOf(*j);
        if (RawPiece* piece = PieceOf(owner.GetObject())) {
            // The anchor's sign picks the side: x of -0.4 goes to slot 0, and 0.4 or exactly 0 to
            // slot 1.
            const int side = owner.Anchor().x < 0 ? 0 : 1;
            piece->hinges[side] = made;
            piece->hingeAnchors[side] = def.localAnchorA;
            piece->holds[side] = true;
        }
    }
}

// One texture for each sprite and tint colour. The id fills the high 32 bits and the colour the
// low 24: sprite 3 tinted 255, 128, 0 has the key 0x300FF8000. The tint's alpha is left out of the
// key, since DrawSprite sets it at each draw. A null result is not kept as an answer: the next
// call tries again.
SDL_Texture* RawPlay::Texture(const platform::SpriteAsset& sprite, SDL_Color tint) {
    const std::uint64_t key =
        std::uint64_t{sprite.id} << 32 | std::uint64_t{tint.r} << 16 | std::uint64_t{tint.g} << 8 | tint.b;
    SDL_Texture*& t = textures_[key];
    if (!t) t = RawTextureOf(renderer_, sprite.Pixels(), tint);
    return t;
}

// Climbs from the object itself through its parents, so the ball counts as well as whatever hangs
// on it at any depth.
bool RawPlay::OnBall(const platform::Object& o, const platform::Object& ball) {
    for (const platform::Object* p = &o; p; p = p->Parent())
        if (p == &ball) return true;
    return false;
}

RawDrawn RawPlay::SpriteOf(const platform::SpriteRenderer& s) {
    const platform::Object& o = s.GetObject();
    const platform::Vec3 scale = o.LossyScale();
    RawDrawn drawn;
    drawn.tint = ToSdl(s.color);
    drawn.texture = Texture(*s.sprite.Asset(), drawn.tint);
    drawn.opaque = IsOpaque(s.sprite.Asset()->Pixels());
    drawn.position = o.Position().XY();
    // The size stays positive; a negative scale is carried by the flip below instead.
    drawn.size = {s.sprite.Size().x * std::fabs(scale.x), s.sprite.Size().y * std::fabs(scale.y)};
    drawn.rotation = o.Rotation();
    // A flipped sprite under a negative scale is mirrored twice, so the two cancel: flipX with
    // scale.x of -1 gives no horizontal flip.
    drawn.flip = static_cast<SDL_RendererFlip>((s.flipX != (scale.x < 0) ? SDL_FLIP_HORIZONTAL : 0) |
                                               (s.flipY != (scale.y < 0) ? SDL_FLIP_VERTICAL : 0));
    return drawn;
}

// Walks the drawables in the engine's drawing order and appends one entry for each that the copy
// shows, so the order of drawing_ is the order of painting. The camera's numbers are read first,
// because CopySky and the sky's position depend on them.
void RawPlay::CopyDrawing(const EnginePlay& source) {
    platform::Scene& scene = source.Scene();
    const platform::Camera& camera = *platform::Camera::Main(scene);
    cameraSize_ = camera.orthographicSize;
    cameraY_ = camera.GetObject().Position().y;
    background_ = ToSdl(camera.backgroundColor);
    const auto& follow = *camera.GetObject().GetComponent<CameraController>();
    followOffset_ = follow.playerFollowYOffset;
    shakeAbove_ = follow.minVelocityEffectBegin;
    const platform::Object* splash = source.Ball().GetComponent<Player>()->brickSplashPs.Get();
    const BackgroundScenery* sky = camera.GetObject().GetComponent<BackgroundScenery>();
    const int cloudOrder = sky && sky->cloudSpr ? sky->cloudSpr->SortingOrder() : 0;
    // Starts as done when there is no sky or no cloud sprite, which keeps CopySky from being
    // called on a null scenery.
    bool cloudsDrawn = !sky || !sky->cloudSpr;
    for (const platform::Drawable* d : scene.System<platform::RenderWorld>().InDrawingOrder()) {
        const platform::Object& o = d->DrawnObject();
        // Every cloud, asleep or not, in its place in the order; the awake ones are among the drawables.
        if (!cloudsDrawn && d->SortingOrder() >= cloudOrder) {
            CopySky(*sky);
            cloudsDrawn = true;
        }
        if (IsCloud(o)) continue;
        if (const auto* s = dynamic_cast<const platform::SpriteRenderer*>(d)) {
            // A fully transparent sprite is dropped, except for a live brick: a ghost that is
            // invisible now may fade in later and needs its entry.
            if (!s->sprite || (s->color.a <= 0 && !(live_ && PieceOf(o)))) continue;
            // Shots in flight are drawn with the live effects, as they come and go.
            if (live_ && o.GetComponent<SelfDestructOutOfBounds>()) continue;
            RawDrawn drawn = SpriteOf(*s);
            drawn.kind = OnBall(o, source.Ball()) ? RawDrawn::Kind::Ball : RawDrawn::Kind::Sprite;
            if (o.Parent() == &camera.GetObject()) {
                drawn.kind = RawDrawn::Kind::Sky;  // hung on the camera: kept where it is in the view
                // DrawSky adds the camera's height back. A sky at y -12 under a camera at -12 is
                // stored as 0 and follows the view down.
                drawn.position = drawn.position - Vec2{0, cameraY_};
            }
            if (RawPiece* piece = live_ ? PieceOf(o) : nullptr) {
                // The index is taken just before the push below, so it names this piece's own
                // entry.
                piece->drawn = static_cast<int>(drawing_.size());
                drawn.body = piece->body;
            }
            drawing_.push_back(drawn);
        } else if (const auto* t = dynamic_cast<const platform::TrailRenderer*>(d)) {
            ribbon_ = {t->time, t->startWidth, t->endWidth, t->minVertexDistance, Slices(t->colorGradient)};
            // The entry only marks the ribbon's place in the order; its shape is in ribbon_.
            drawing_.push_back(RawDrawn{.kind = RawDrawn::Kind::Ribbon});
        } else if (const auto* p = dynamic_cast<const platform::ParticleSystem*>(d); p && &o == splash) {
            // Of the particle systems only the ball's splash gets an entry. The live effects are
            // drawn at that same place.
            splash_.recipe = RecipeOf(*p);
            drawing_.push_back(RawDrawn{.kind = RawDrawn::Kind::Splash});
        }
    }
    // Reached when every drawable sorts below the clouds, or there are none: the clouds then go on
    // top.
    if (!cloudsDrawn) CopySky(*sky);
    if (live_) {
        CopyBlast(scene);
        CopyCannons(scene);
    }
}

void RawPlay::CopyCannons(platform::Scene& scene) {
    for (const platform::Object* o : scene.Objects()) {
        const auto* c = o->GetComponent<Cannon>();
        if (!c || !o->ActiveInHierarchy()) continue;
        // Without a box the height is 0, and the muzzle sits at the cannon's own position.
        const float height = c->CMP_Box ? c->CMP_Box->Bounds().Size().y : 0;
        const Vec2 at = o->Position().XY();
        const float speed = c->cannonBallSpeed;
        cannons_.push_back({{at.x, at.y + kMuzzleHeight * height},
                            Cannon::ShotVelocity(c->CDirection(), Cannon::FireType::Straight, speed),
                            Cannon::ShotVelocity(c->CDirection(), Cannon::FireType::FourtyFive, speed),
                            c->type,
                            c->fireRate,
                            c->fireTimer});
    }
    const platform::Object* shot = scene.FindTemplate("CannonBall");
    if (!shot) return;
    shotSize_ = shot->GetComponent<platform::BoxCollider>()->Size();
    shotSprite_ = SpriteOf(*shot->GetComponent<platform::SpriteRenderer>());
    // Half the longer side: a shot of 0.6 by 0.4 reaches 0.3 from its centre.
    shotReach_ = 0.5f * std::max(shotSprite_.size.x, shotSprite_.size.y);
}

// The sky's clouds with their bodies (those that have one), factors and drifts, and the numbers that
// place them, each with its entry in the drawing.
void RawPlay::CopySky(const BackgroundScenery& scenery) {
    const platform::Vec2 cloud = scenery.cloudSpr->Bounds().Size();
    cloudSlot_ = cloud.y + scenery.padddingBetweenClouds;
    // How far from the view's middle a cloud's centre is when the cloud just leaves the view
    // sideways: a cloud 4 wide and a half view of 3 give 5.
    cloudReach_ = 0.5f * cloud.x + HalfViewWidth();
    cloudSight_ = BackgroundScenery::Sight({HalfViewWidth(), cameraSize_}, cloud);
    for (const auto& [o, factor] : scenery.clouds) {
        cloudObjects_.insert(o.Get());
        RawCloud& c = clouds_.emplace_back();
        const auto body = bodies_.find(o.Get());
        c.body = body == bodies_.end() ? nullptr : body->second;
        c.awake = o->ActiveSelf();
        c.factor = factor;
        // The new cloud is already counted, so the first gets -1, the second 0 and the third 1.
        c.slotsDown = static_cast<float>(clouds_.size()) - 2;
        c.speed = o->GetComponent<platform::Rigidbody>()->Velocity().x;
        c.x = o->Position().x;
        c.drawn = drawing_.size();
        RawDrawn drawn = SpriteOf(*o->GetComponent<platform::SpriteRenderer>());
        drawn.kind = RawDrawn::Kind::Cloud;
        drawn.body = c.body;
        // A sleeping cloud keeps its entry, and with it its place in the order; Draw passes over
        // it while it is hidden.
        drawn.hidden = !c.awake;
        drawing_.push_back(drawn);
    }
}

ParticleRecipe RawPlay::RecipeOf(const platform::ParticleSystem& p) {
    ParticleRecipe r;
    // The first burst alone sets the count; a system without bursts gets 0 and emits nothing.
    r.count = p.bursts.empty() ? 0 : p.bursts.front().count;
    r.lifetime = p.startLifetime;
    r.speed = p.startSpeed;
    r.size = p.startSize;
    r.extraX = p.velocityOverLifetimeX;
    r.extraY = p.velocityOverLifetimeY;
    r.angle = p.shapeAngle;
    r.spread = p.shapeSpread;
    r.radius = p.shapeRadius;
    r.gravity = p.gravityModifier * 9.81f;
    r.endSize = p.endSize;
    r.colorA = ToSdl(p.startColor.First());
    // A single colour is stored at both ends, so Burst's blend between them gives that colour for
    // any draw of the random number.
    r.colorB = ToSdl(p.startColor.GetMode() == platform::ColorRange::Mode::BetweenTwo ? p.startColor.Second()
                                                                                      : p.startColor.First());
    r.fade = Slices(p.colorOverLifetime);
    // White leaves the texture untinted, as each particle's colour comes in through its vertices.
    r.texture = Texture(*p.sprite.Asset(), {255, 255, 255, 255});
    return r;
}

// Each effect sits in its own allocation, so the pointers kept in shatter, sparks_ and smoke_ stay
// good while effects_ grows. Bricks that share a particle system share one effect.
RawEffect& RawPlay::EffectOf(const platform::ParticleSystem& p) {
    std::unique_ptr<RawEffect>& e = effects_[&p];
    if (!e) e = std::make_unique<RawEffect>(RawEffect{RecipeOf(p), {}});
    return *e;
}

// The blast a bomb leaves: its hazard's size, its flash and fireball sprites, its sparks and smoke.
void RawPlay::CopyBlast(platform::Scene& scene) {
    // Nothing here is checked for null: a live scene must have this template, with an explosion
    // that has the four named children.
    const platform::Object* bomb = scene.FindTemplate("BrickBomb");
    const platform::Object& blast = *bomb->GetComponent<BlowUp>()->explosion;
    blastHazard_ = blast.Child("Blast")->GetComponent<platform::BoxCollider>()->Size();
    flash_ = SpriteOf(*blast.Child("Flash")->GetComponent<platform::SpriteRenderer>());
    fireball_ = SpriteOf(*blast.Child("Fireball")->GetComponent<platform::SpriteRenderer>());
    sparks_ = &EffectOf(*blast.GetComponent<platform::ParticleSystem>());
    smoke_ = &EffectOf(*blast.Child("Smoke")->GetComponent<platform::ParticleSystem>());
}

}  // namespace bench
