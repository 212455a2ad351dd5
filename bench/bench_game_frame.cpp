// One frame of play in the gameplay scene: "Main" with a level of a shipped tier, a finger sweeping
// across the view so that the ball keeps falling through the rows, then App::Frame(1/60) headless and the
// world drawn through the main camera to a software surface (DrawWorld). Against it, a hand-written game over
// the same Box2D world (copied from the engine's when play starts) and the same sprites: the same finger
// steering, the ball's landing bounce in a contact listener, its quarter turn, a camera following it down,
// its ribbon and its landing splash, the camera's shake rolling the view as the game's does (a turned sprite
// costs SDL's software renderer about twice an unturned one), the sky hung on the camera and its clouds
// drifting, wrapping and rising by their factors (out of the simulation and undrawn while out of sight, as
// the game keeps them), each frame drawn with SDL calls by hand (a clear, SDL_RenderCopyEx of each sprite's
// texture in view, SDL_RenderGeometry for the ribbon and the particles). The interface (HUD) and the
// display's letterbox clear are left out on both sides. Each round plays kPlayFrames from a fresh start of
// the game (whatever ran before in the process changes nothing) and a fresh load; the fastest round of
// the fastest repetition counts, and the two sides' repetitions take turns, so that other work on the
// machine does not tilt the comparison.
//
// Two comparisons. "frame" plays the largest tier whose pieces all stand still (plain bricks and spikes): the
// hand-written side moves only the ball, its camera and its effects through the copied world. "frame_live"
// plays the largest shipped tier, where every piece is live, and the hand-written side also does what the
// pieces do in the engine: moving bricks turned at the view's edges, hinged bricks on their two joints losing
// one at the first landing, ghost bricks fading and passable, breakable bricks shattering into particles at
// the ball's touch, bombs fusing and blowing up into a short-lived hazard with its flash, fireball and
// particles, side cannons firing on their clocks and their balls flying until they leave the view.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "game/ball/camera_controller.h"
#include "game/ball/player.h"
#include "game/ball/skin_controller.h"
#include "game/common/ball_states.h"
#include "game/common/saved_keys.h"
#include "game/levelgen/level_tier_data_set.h"
#include "game/pieces/blow_up.h"
#include "game/pieces/breakable.h"
#include "game/pieces/cannon.h"
#include "game/pieces/fade_in_out.h"
#include "game/pieces/hinged_brick.h"
#include "game/pieces/horizontal_scrolling.h"
#include "game/pieces/self_destruct_out_of_bounds.h"
#include "game/scenery/background_scenery.h"
#include "game/scenery/cloud_field.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/internal/component_of.h"
#include "platform/physics/internal/world_state.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_target.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/runtime/app.h"
#include "platform/storage/preferences.h"
#include "support/game_setup.h"
#include "support/ratio.h"
#include "support/raw_texture.h"

namespace {

using platform::Color;
using platform::Vec2;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kFrame = platform::App::kHeadlessFrame;
constexpr float kStep = 0.02f;
constexpr std::uint64_t kSeed = 7;
constexpr int kPlayFrames = 240;
constexpr int kRounds = 5;
constexpr int kMaxWaitFrames = 300;  // for the level to be built
constexpr int kSettleFrames = 5;     // then its colliders are fixtures
constexpr float kSweepPixels = 5;    // the finger's move per frame
constexpr float kSweepMargin = 40;
constexpr float kQuarterTurn = 90;  // degrees the drawn ball turns at a bounce

// The finger: down at the centre, sweeping across the view and back.
struct Finger {
    Vec2 at{kWidth / 2.0f, kHeight / 2.0f};
    float direction = 1;
    // This frame's move in pixels.
    float Move() {
        if (at.x > kWidth - kSweepMargin) direction = -1;
        if (at.x < kSweepMargin) direction = 1;
        at.x += direction * kSweepPixels;
        return direction * kSweepPixels;
    }
};

enum LevelArg { kStill = 0, kLive = 1 };

// Nothing of the tier moves, breaks or fires by itself.
bool StandsStill(const LevelTierDataSet& t) {
    return t.brickBreakable == 0 && t.brickHorizontallyScrolling == 0 && t.brickGhost == 0 &&
           t.brickBomb == 0 && t.brickHinge == 0 && t.enemySideCannonStraight == 0 &&
           t.enemySideCannon45 == 0 && t.enemySideCannonBoth == 0;
}

// A level of the tier with the most steps (of those that stand still, for kStill) as the files give them:
// its first odd level number.
std::int32_t LevelOf(LevelArg which) {
    if (which == kLive) return bench::FirstLevelOf(bench::LongestShippedTier());
    const LevelTierDataSet* best = nullptr;
    for (const LevelTierDataSet& t : bench::ShippedTiers())
        if (StandsStill(t) && (!best || t.levelSteps > best->levelSteps)) best = &t;
    return best ? bench::FirstLevelOf(*best) : 1;
}

platform::AppOptions Headless() {
    platform::AppOptions options;
    options.headless = true;
    options.windowWidth = kWidth;
    options.windowHeight = kHeight;
    return options;
}

// --- the engine side ---

class EnginePlay {
public:
    explicit EnginePlay(std::int32_t level) : app_(Headless()) {
        bench::StartFresh(kSeed);
        platform::Preferences::Instance().SetInt(saved_keys::kCurrentLevel, level);
        app_.LoadScene("Main");
        scene_ = &app_.CurrentScene();
        ball_ = scene_->Find("Player");
        animator_ = ball_->GetComponent<platform::Animator>();
        for (int i = 0; i < kMaxWaitFrames && !InMenu(); ++i) app_.Frame(kFrame);
        for (int i = 0; i < kSettleFrames; ++i) app_.Frame(kFrame);
        platform::Input::Instance().Press(0, finger_.at);
        target_ = platform::RenderTarget::CreateSoftware(kWidth, kHeight);
        platform::DrawWorld(*scene_, *target_);  // makes the textures in view, as the raw side does up front
    }

    [[nodiscard]] bool InMenu() const { return animator_->CurrentStateName() == ball_states::kMenu; }
    [[nodiscard]] bool BallDied() const { return animator_->CurrentStateName() == ball_states::kDeath; }
    [[nodiscard]] platform::Scene& Scene() const { return *scene_; }
    [[nodiscard]] platform::Object& Ball() const { return *ball_; }
    [[nodiscard]] const Finger& FingerNow() const { return finger_; }

    void Frame() {
        finger_.Move();
        platform::Input::Instance().Move(0, finger_.at);
        app_.Frame(kFrame);
        platform::DrawWorld(*scene_, *target_);
    }

private:
    platform::App app_;
    platform::Scene* scene_ = nullptr;
    platform::Object* ball_ = nullptr;
    platform::Animator* animator_ = nullptr;
    Finger finger_;
    std::unique_ptr<platform::RenderTarget> target_;
};

// --- the raw side: Box2D and SDL by hand ---

// A fixture's user data: 0 for anything that is not a brick, else 1 + the index of its brick's piece.
constexpr std::uintptr_t kOtherFixture = 0;

// A touch of the ball this step: the piece (as in the fixture's user data), and whether it was a landing on
// a solid top.
struct BallTouch {
    std::uintptr_t piece = 0;
    bool sensor = false;
    bool landing = false;
    float ballX = 0;
};

// The ball lands on a brick's top: the game bounces it. Every touch of a piece is kept for the live side.
class LandingListener final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        const bool ballIsA = a->GetBody() == ball, ballIsB = b->GetBody() == ball;
        if (ballIsA == ballIsB) return;
        b2Fixture* other = ballIsA ? b : a;
        const std::uintptr_t piece = other->GetUserData().pointer;
        if (piece == kOtherFixture) return;
        BallTouch touch{piece, other->IsSensor(), false, ball->GetPosition().x};
        if (!touch.sensor && contact->GetManifold()->pointCount > 0) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            const float up = ballIsB ? manifold.normal.y : -manifold.normal.y;
            touch.landing = up > 0.9f;
            landed = landed || touch.landing;
        }
        if (recordTouches) touches.push_back(touch);
    }
    b2Body* ball = nullptr;
    bool landed = false;
    bool recordTouches = false;
    std::vector<BallTouch> touches;
};

SDL_Color ToSdl(Color c) {
    return {Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), Uint8(c.a * 255)};
}

// A colour over a lifetime, looked up in equal slices as a hand-written game would keep it.
constexpr int kColorSlices = 32;
std::vector<SDL_Color> Slices(const platform::Gradient& gradient) {
    std::vector<SDL_Color> out;
    for (int i = 0; i < kColorSlices; ++i)
        out.push_back(ToSdl(gradient.Evaluate(i / float(kColorSlices - 1))));
    return out;
}
SDL_Color SliceAt(const std::vector<SDL_Color>& slices, float t) {
    return slices[std::clamp(static_cast<int>(t * (kColorSlices - 1)), 0, kColorSlices - 1)];
}

// What the hand-written game draws, in the engine's drawing order.
struct RawDrawn {
    enum class Kind { Sprite, Ball, Ribbon, Splash, Sky, Cloud };
    Kind kind = Kind::Sprite;
    SDL_Texture* texture = nullptr;
    Vec2 position{};  // world units; the ball's own is read from its body
    Vec2 size{};      // world units, scaled
    float rotation = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color tint{255, 255, 255, 255};
    b2Body* body = nullptr;  // a piece on a body of its own, or a cloud, is drawn where the body is
    bool hidden = false;     // a broken brick
};

// A cloud of the sky: its body drifts it, the camera's height and its factor give its height. Out of sight
// it sleeps: its body (made the first time it comes into sight) leaves the simulation and it is not drawn.
struct RawCloud {
    b2Body* body = nullptr;
    float factor = 0;
    float slotsDown = 0;  // its place in the column, less one: the top cloud sits one slot above
    float speed = 0;      // its drift, units per second
    float x = 0;          // where it fell asleep
    float asleepSince = 0;
    bool awake = false;
    std::size_t drawn = 0;  // its entry in the drawing
};

struct RawParticle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1, size = 0.1f;
    SDL_Color color{255, 255, 255, 255};
};

// A burst effect as the scene's template sets it up: its numbers, read once.
struct ParticleRecipe {
    int count = 0;
    platform::FloatRange lifetime, speed, size, extraX, extraY;
    float angle = 90, spread = 360, radius = 0, gravity = 0, endSize = 1;
    SDL_Color colorA{255, 255, 255, 255}, colorB{255, 255, 255, 255};
    std::vector<SDL_Color> fade;  // colour over a particle's life
    SDL_Texture* texture = nullptr;
};

// The particles of one kind of effect in flight.
struct RawEffect {
    ParticleRecipe recipe;
    std::vector<RawParticle> particles;
};

struct RibbonRecipe {
    float time = 0.3f, startWidth = 0.2f, endWidth = 0, minDistance = 0.05f;
    std::vector<SDL_Color> colors;  // from the ball (0) to the oldest point (1)
};

// A brick of the level as the live side keeps it.
struct RawPiece {
    enum class Kind { Plain, Breakable, Bomb, Ghost, Moving, Hinged };
    Kind kind = Kind::Plain;
    std::vector<b2Fixture*> fixtures;
    b2Body* body = nullptr;  // moving and hinged bricks
    int drawn = -1;          // index into the drawing list
    bool gone = false;
    // Moving: speed and half the drawn width. Hinged: the joints, left then right. Bomb: the fuse.
    float speed = 0, halfWidth = 0;
    b2Joint* hinges[2] = {nullptr, nullptr};
    bool hingeTaken = false;
    float fuse = -1;  // seconds burnt, or -1 when unlit
    // Ghost: the cycle's numbers as FadeInOut keeps them.
    float every = 3, duration = 1, timer = 0, phase = 0;
    bool ghosted = false;
    RawEffect* shatter = nullptr;  // the shards of a breakable brick
};

// A bomb's blast: its hazard fixture for a moment, its flash and fireball growing and fading.
struct RawBlast {
    Vec2 at;
    float age = 0;
    b2Fixture* hazard = nullptr;
};

// A side cannon's clock and aim; its shots are bodies of the world until they leave the view.
struct RawCannon {
    Vec2 muzzle;
    Vec2 straight, rising;  // the two shots' velocities
    Cannon::FireType type = Cannon::FireType::Straight;
    float fireRate = 3, timer = 0;
};

// The game camera's shake (game/ball/camera_controller.cpp).
constexpr float kFallShakeSeconds = 0.1f;
constexpr float kFallShakePerSpeed = 0.001f;
constexpr float kJoltSeconds = 0.1f;
constexpr float kJoltPerSpeedChange = 0.006f;
constexpr float kRollPerAmplitude = 20;

float Pick(std::minstd_rand& random, platform::FloatRange r) {
    return r.min + (r.max - r.min) * std::uniform_real_distribution<float>(0, 1)(random);
}

class RawPlay {
public:
    // Copies the engine's world, sprites and effect settings as they stand when play starts; live, the
    // pieces' behaviours too.
    RawPlay(const EnginePlay& source, bool live) : finger_(source.FingerNow()), live_(live) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        world_.SetContactListener(&listener_);
        listener_.recordTouches = live;
        CopyWorld(source);
        CopyDrawing(source);
    }
    ~RawPlay() {
        for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    RawPlay(const RawPlay&) = delete;
    RawPlay& operator=(const RawPlay&) = delete;

    void Frame() {
        const float dx = finger_.Move() * UnitsPerPixel();
        for (accumulator_ += kFrame; accumulator_ >= kStep; accumulator_ -= kStep) FixedStep(dx);
        ClampBall();
        Spin();
        cameraY_ = std::min(cameraY_, ball_->GetPosition().y - followOffset_);
        ShakeCamera();
        MoveClouds();
        MoveParticles(splash_);
        if (live_) LiveFrame();
        RecordRibbon();
        Draw();
    }
    [[nodiscard]] double SpritesDrawnPerFrame() const { return double(spritesDrawn_) / frames_; }

private:
    [[nodiscard]] float UnitsPerPixel() const { return 2 * cameraSize_ / kHeight; }
    [[nodiscard]] float HalfViewWidth() const { return cameraSize_ * kWidth / kHeight; }
    // The view turned by the camera's roll, as the engine's view turns the world.
    [[nodiscard]] Vec2 ToPixels(Vec2 world) const {
        const float k = kHeight / (2 * cameraSize_);
        Vec2 local{world.x, world.y - cameraY_};
        if (drawRoll_ != 0) local = platform::Rotate(local, -drawRoll_);
        return {kWidth / 2.0f + local.x * k, kHeight / 2.0f - local.y * k};
    }

    // The camera's shake as the game's camera has it: a steady shake while the ball falls faster than the
    // threshold, a jolt when its fall speed changes sharply, each decaying over its time. Only its roll is
    // drawn (it turns every sprite of the world in view); the shake's small offsets cost nothing to draw.
    void ShakeCamera() {
        const float vy = ball_->GetLinearVelocity().y;
        const float change = vy - previousFall_;
        previousFall_ = vy;
        if (std::fabs(vy) > shakeAbove_ && vy < 0)
            StartShake(kFallShakeSeconds, kFallShakePerSpeed * std::fabs(vy));
        else if (std::fabs(change) >= shakeAbove_)
            StartShake(kJoltSeconds, kJoltPerSpeedChange * std::fabs(change));
        if (shakeSeconds_ <= 0) return;
        shakeTimer_ += kFrame;
        if (shakeTimer_ > shakeSeconds_) {
            shakeSeconds_ = 0;
            roll_ = 0;
            return;
        }
        const float reach = kRollPerAmplitude * shakePower_;
        roll_ = Pick(random_, {-reach, reach});
        shakePower_ = shakeFrom_ * (1 - shakeTimer_ / shakeSeconds_);
    }
    void StartShake(float seconds, float power) {
        shakeTimer_ = 0;
        shakeSeconds_ = seconds;
        shakePower_ = shakeFrom_ = power;
    }
    [[nodiscard]] Vec2 BallPosition() const { return {ball_->GetPosition().x, ball_->GetPosition().y}; }

    // The live side's piece for an engine object, made on first sight; nullptr for what is not a brick.
    RawPiece* PieceOf(const platform::Object& o) {
        if (!o.CompareTag(ball_tags::kBrick)) return nullptr;
        auto [it, fresh] = pieceIndex_.try_emplace(&o, pieces_.size());
        if (!fresh) return &pieces_[it->second];
        RawPiece& p = pieces_.emplace_back();
        if (const auto* b = o.GetComponent<Breakable>(); b && b->permanentlyBreakable) {
            p.kind = RawPiece::Kind::Breakable;
            p.shatter = &EffectOf(*b->breakParticleSystem->GetComponent<platform::ParticleSystem>());
        } else if (o.GetComponent<BlowUp>()) {
            p.kind = RawPiece::Kind::Bomb;
        } else if (const auto* f = o.GetComponent<FadeInOut>()) {
            p.kind = RawPiece::Kind::Ghost;
            p.every = f->ghostEverySeconds;
            p.duration = f->ghostDuration;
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

    void CopyWorld(const EnginePlay& source) {
        b2World& engine = source.Scene().System<platform::PhysicsWorld>().State().World();
        std::map<const b2Body*, b2Body*> copies;
        for (b2Body* b = engine.GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.angularVelocity = b->GetAngularVelocity();
            def.fixedRotation = b->IsFixedRotation();
            def.bullet = b->IsBullet();
            def.gravityScale = b->GetGravityScale();
            def.awake = b->IsAwake();
            def.enabled = b->IsEnabled();
            b2Body* copy = world_.CreateBody(&def);
            copies[b] = copy;
            const platform::Rigidbody* rb = platform::internal::RigidbodyOf(*b);
            if (rb) bodies_[&rb->GetObject()] = copy;
            // A shot already in flight flies on, and goes once it has left the view.
            if (rb && live_ && rb->GetObject().GetComponent<SelfDestructOutOfBounds>())
                shots_.push_back(copy);
            if (rb && &rb->GetObject() == &source.Ball()) ball_ = copy;
            if (b->GetType() == b2_staticBody) ground_ = copy;
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                const platform::Object& o = platform::internal::ColliderOf(*f)->GetObject();
                RawPiece* piece = PieceOf(o);
                fd.userData.pointer = piece ? 1 + std::uintptr_t(piece - pieces_.data()) : kOtherFixture;
                b2Fixture* made = copy->CreateFixture(&fd);
                if (piece) piece->fixtures.push_back(made);
                if (piece && b->GetType() != b2_staticBody) piece->body = copy;
            }
        }
        CopyJoints(engine, copies);
        listener_.ball = ball_;
        const Player& player = *source.Ball().GetComponent<Player>();
        ballHalfWidth_ = player.CMP_Spr->Bounds().Size().x * 0.5f;
        splashDrop_ = player.CMP_Box->Bounds().Size().y * 0.25f;
        bounceSpeed_ = player.bounceBackSpeed;
        fastestFall_ = player.maxPlayerSpeed;
        spinSeconds_ = player.CMP_Skin->rotationAnimationDuration;
    }

    // The hinges, so the hinged bricks hang as they do in the engine; the live side keeps them by brick.
    void CopyJoints(b2World& engine, const std::map<const b2Body*, b2Body*>& copies) {
        for (b2Joint* j = engine.GetJointList(); j; j = j->GetNext()) {
            const auto& hinge = *static_cast<const b2RevoluteJoint*>(j);
            b2RevoluteJointDef def;
            def.bodyA = copies.at(j->GetBodyA());
            def.bodyB = copies.at(j->GetBodyB());
            def.localAnchorA = hinge.GetLocalAnchorA();
            def.localAnchorB = hinge.GetLocalAnchorB();
            def.referenceAngle = hinge.GetReferenceAngle();
            b2Joint* made = world_.CreateJoint(&def);
            const platform::HingeJoint& owner = *platform::internal::HingeOf(*j);
            if (RawPiece* piece = PieceOf(owner.GetObject()))
                piece->hinges[owner.Anchor().x < 0 ? 0 : 1] = made;
        }
    }

    SDL_Texture* Texture(const platform::SpriteAsset& sprite) {
        SDL_Texture*& t = textures_[sprite.id];
        if (!t) t = bench::RawTextureOf(renderer_, sprite.pixels);
        return t;
    }

    static bool OnBall(const platform::Object& o, const platform::Object& ball) {
        for (const platform::Object* p = &o; p; p = p->Parent())
            if (p == &ball) return true;
        return false;
    }

    RawDrawn SpriteOf(const platform::SpriteRenderer& s) {
        const platform::Object& o = s.GetObject();
        const platform::Vec3 scale = o.LossyScale();
        RawDrawn drawn;
        drawn.texture = Texture(*s.sprite.Asset());
        drawn.position = o.Position().XY();
        drawn.size = {s.sprite.Size().x * std::fabs(scale.x), s.sprite.Size().y * std::fabs(scale.y)};
        drawn.rotation = o.Rotation();
        drawn.flip = static_cast<SDL_RendererFlip>((s.flipX != (scale.x < 0) ? SDL_FLIP_HORIZONTAL : 0) |
                                                   (s.flipY != (scale.y < 0) ? SDL_FLIP_VERTICAL : 0));
        drawn.tint = ToSdl(s.color);
        return drawn;
    }

    void CopyDrawing(const EnginePlay& source) {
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
                if (!s->sprite || (s->color.a <= 0 && !(live_ && PieceOf(o)))) continue;
                // Shots in flight are drawn with the live effects, as they come and go.
                if (live_ && o.GetComponent<SelfDestructOutOfBounds>()) continue;
                RawDrawn drawn = SpriteOf(*s);
                drawn.kind = OnBall(o, source.Ball()) ? RawDrawn::Kind::Ball : RawDrawn::Kind::Sprite;
                if (o.Parent() == &camera.GetObject()) {
                    drawn.kind = RawDrawn::Kind::Sky;  // hung on the camera: kept where it is in the view
                    drawn.position = drawn.position - Vec2{0, cameraY_};
                }
                if (RawPiece* piece = live_ ? PieceOf(o) : nullptr) {
                    piece->drawn = static_cast<int>(drawing_.size());
                    drawn.body = piece->body;
                }
                drawing_.push_back(drawn);
            } else if (const auto* t = dynamic_cast<const platform::TrailRenderer*>(d)) {
                ribbon_ = {t->time, t->startWidth, t->endWidth, t->minVertexDistance,
                           Slices(t->colorGradient)};
                drawing_.push_back(RawDrawn{.kind = RawDrawn::Kind::Ribbon});
            } else if (const auto* p = dynamic_cast<const platform::ParticleSystem*>(d); p && &o == splash) {
                splash_.recipe = RecipeOf(*p);
                drawing_.push_back(RawDrawn{.kind = RawDrawn::Kind::Splash});
            }
        }
        if (!cloudsDrawn) CopySky(*sky);
        if (live_) {
            CopyBlast(scene);
            CopyCannons(scene);
        }
    }

    void CopyCannons(platform::Scene& scene) {
        for (const platform::Object* o : scene.Objects()) {
            const auto* c = o->GetComponent<Cannon>();
            if (!c || !o->ActiveInHierarchy()) continue;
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
        shotReach_ = 0.5f * std::max(shotSprite_.size.x, shotSprite_.size.y);
    }

    [[nodiscard]] bool IsCloud(const platform::Object& o) const { return cloudObjects_.contains(&o); }

    // The sky's clouds with their bodies (those that have one), factors and drifts, and the numbers that
    // place them, each with its entry in the drawing.
    void CopySky(const BackgroundScenery& scenery) {
        const platform::Vec2 cloud = scenery.cloudSpr->Bounds().Size();
        cloudSlot_ = cloud.y + scenery.padddingBetweenClouds;
        cloudReach_ = 0.5f * cloud.x + HalfViewWidth();
        cloudSight_ = BackgroundScenery::Sight({HalfViewWidth(), cameraSize_}, cloud);
        for (const auto& [o, factor] : scenery.clouds) {
            cloudObjects_.insert(o.Get());
            RawCloud& c = clouds_.emplace_back();
            const auto body = bodies_.find(o.Get());
            c.body = body == bodies_.end() ? nullptr : body->second;
            c.awake = o->ActiveSelf();
            c.factor = factor;
            c.slotsDown = static_cast<float>(clouds_.size()) - 2;
            c.speed = o->GetComponent<platform::Rigidbody>()->Velocity().x;
            c.x = o->Position().x;
            c.drawn = drawing_.size();
            RawDrawn drawn = SpriteOf(*o->GetComponent<platform::SpriteRenderer>());
            drawn.kind = RawDrawn::Kind::Cloud;
            drawn.body = c.body;
            drawn.hidden = !c.awake;
            drawing_.push_back(drawn);
        }
    }

    // Each cloud at its height for the camera, wrapped round the view once it has drifted out on the right;
    // asleep out of sight.
    void MoveClouds() {
        for (RawCloud& c : clouds_) {
            const float y = cameraY_ - cameraY_ * c.factor - cloudSlot_ * c.slotsDown;
            if (const bool inSight = std::fabs(y - cameraY_) <= cloudSight_; inSight != c.awake)
                inSight ? WakeCloud(c) : SleepCloud(c);
            if (!c.awake) {
                c.x = cloud_field::WrappedX(c.x, cloudReach_);
                continue;
            }
            c.body->SetTransform({cloud_field::WrappedX(c.body->GetPosition().x, cloudReach_), y}, 0);
        }
    }
    void WakeCloud(RawCloud& c) {
        c.awake = true;
        drawing_[c.drawn].hidden = false;
        const float x = cloud_field::DriftedX(c.x, c.speed * (time_ - c.asleepSince), cloudReach_);
        if (c.body) {
            c.body->SetEnabled(true);
            c.body->SetTransform({x, c.body->GetPosition().y}, 0);
            return;
        }
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {x, 0};
        def.linearVelocity = {c.speed, 0};
        def.gravityScale = 0;
        def.fixedRotation = true;
        c.body = drawing_[c.drawn].body = world_.CreateBody(&def);
    }
    void SleepCloud(RawCloud& c) {
        c.awake = false;
        drawing_[c.drawn].hidden = true;
        c.x = c.body->GetPosition().x;
        c.asleepSince = time_;
        c.body->SetEnabled(false);
    }

    ParticleRecipe RecipeOf(const platform::ParticleSystem& p) {
        ParticleRecipe r;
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
        r.colorB =
            ToSdl(p.startColor.GetMode() == platform::ColorRange::Mode::BetweenTwo ? p.startColor.Second()
                                                                                   : p.startColor.First());
        r.fade = Slices(p.colorOverLifetime);
        r.texture = Texture(*p.sprite.Asset());
        return r;
    }

    RawEffect& EffectOf(const platform::ParticleSystem& p) {
        std::unique_ptr<RawEffect>& e = effects_[&p];
        if (!e) e = std::make_unique<RawEffect>(RawEffect{RecipeOf(p), {}});
        return *e;
    }

    // The blast a bomb leaves: its hazard's size, its flash and fireball sprites, its sparks and smoke.
    void CopyBlast(platform::Scene& scene) {
        const platform::Object* bomb = scene.FindTemplate("BrickBomb");
        const platform::Object& blast = *bomb->GetComponent<BlowUp>()->explosion;
        blastHazard_ = blast.Child("Blast")->GetComponent<platform::BoxCollider>()->Size();
        flash_ = SpriteOf(*blast.Child("Flash")->GetComponent<platform::SpriteRenderer>());
        fireball_ = SpriteOf(*blast.Child("Fireball")->GetComponent<platform::SpriteRenderer>());
        sparks_ = &EffectOf(*blast.GetComponent<platform::ParticleSystem>());
        smoke_ = &EffectOf(*blast.Child("Smoke")->GetComponent<platform::ParticleSystem>());
    }

    void FixedStep(float dx) {
        const b2Vec2 p = ball_->GetPosition();
        ball_->SetTransform({p.x + dx, p.y}, ball_->GetAngle());
        if (ball_->GetLinearVelocity().y < fastestFall_) ball_->SetLinearVelocity({0, fastestFall_});
        if (live_) TurnMovingBricks();
        listener_.landed = false;
        world_.Step(kStep, 8, 3);
        if (live_) AnswerTouches();
        if (!listener_.landed) return;
        ball_->SetLinearVelocity({0, bounceSpeed_});
        Burst(splash_, BallPosition() - Vec2{0, splashDrop_});
        spinFrom_ = ballRotation_;
        spinTimer_ = 0;
    }

    // --- the live pieces ---

    void TurnMovingBricks() {
        const float h = HalfViewWidth();
        for (RawPiece& p : pieces_) {
            if (p.kind != RawPiece::Kind::Moving || p.gone) continue;
            const float x = p.body->GetPosition().x;
            if (x + p.halfWidth >= h)
                p.body->SetLinearVelocity({-p.speed, 0});
            else if (x - p.halfWidth <= -h)
                p.body->SetLinearVelocity({p.speed, 0});
        }
    }

    void AnswerTouches() {
        for (const BallTouch& t : listener_.touches) {
            RawPiece& p = pieces_[t.piece - 1];
            if (p.gone) continue;
            if (p.kind == RawPiece::Kind::Breakable && t.sensor) {
                Burst(*p.shatter, PieceAt(p), ball_->GetLinearVelocity().y);
                Remove(p);
            } else if (p.kind == RawPiece::Kind::Bomb && p.fuse < 0) {
                p.fuse = 0;
            } else if (p.kind == RawPiece::Kind::Hinged && t.landing && !p.hingeTaken) {
                p.hingeTaken = true;
                const int side = t.ballX > p.body->GetPosition().x ? 1 : 0;
                if (p.hinges[side]) world_.DestroyJoint(p.hinges[side]);
            }
        }
        listener_.touches.clear();
    }

    [[nodiscard]] Vec2 PieceAt(const RawPiece& p) const {
        return p.body ? Vec2{p.body->GetPosition().x, p.body->GetPosition().y} : drawing_[p.drawn].position;
    }

    void Remove(RawPiece& p) {
        p.gone = true;
        if (p.drawn >= 0) drawing_[p.drawn].hidden = true;
        if (p.body) {
            world_.DestroyBody(p.body);
            return;
        }
        for (b2Fixture* f : p.fixtures) ground_->DestroyFixture(f);
    }

    void LiveFrame() {
        for (RawPiece& p : pieces_) {
            if (p.gone) continue;
            if (p.kind == RawPiece::Kind::Ghost) Fade(p);
            if (p.kind == RawPiece::Kind::Bomb && p.fuse >= 0 && (p.fuse += kFrame) >= kFuseSeconds)
                Explode(p);
        }
        for (RawBlast& b : blasts_) {
            b.age += kFrame;
            if (b.hazard && b.age >= kHazardSeconds) {
                ground_->DestroyFixture(b.hazard);
                b.hazard = nullptr;
            }
        }
        std::erase_if(blasts_, [](const RawBlast& b) { return b.age >= kBlastSeconds; });
        for (auto& [system, effect] : effects_) MoveParticles(*effect);
        for (RawCannon& c : cannons_)
            if ((c.timer += kFrame) >= c.fireRate) {
                c.timer = 0;
                Fire(c);
            }
        RemoveShotsOutOfView();
    }

    void Fire(const RawCannon& c) {
        const bool straight = c.type == Cannon::FireType::Straight ||
                              (c.type == Cannon::FireType::Both && Pick(random_, {0, 1}) < 0.5f);
        const Vec2 v = straight ? c.straight : c.rising;
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {c.muzzle.x, c.muzzle.y};
        def.linearVelocity = {v.x, v.y};
        def.gravityScale = 0;
        def.fixedRotation = true;
        b2Body* body = world_.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(shotSize_.x / 2, shotSize_.y / 2);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 1;
        fd.isSensor = true;
        body->CreateFixture(&fd);
        shots_.push_back(body);
    }

    void RemoveShotsOutOfView() {
        const float w = HalfViewWidth() + shotReach_, h = cameraSize_ + shotReach_;
        std::erase_if(shots_, [&](b2Body* shot) {
            const b2Vec2 p = shot->GetPosition();
            const bool out = std::fabs(p.x) >= w || std::fabs(p.y - cameraY_) >= h;
            if (out) world_.DestroyBody(shot);
            return out;
        });
    }

    // FadeInOut's cycle, with the fixture's mask standing in for switching the collider off.
    void Fade(RawPiece& p) {
        p.timer += kFrame;
        SDL_Color& tint = drawing_[p.drawn].tint;
        if (p.ghosted) {
            p.phase += kFrame;
            if (p.phase >= p.duration) {
                p.ghosted = false;
                p.phase = 0;
                tint = {255, 255, 255, 255};
                Passable(p, false);
                return;
            }
            const float half = p.duration * 0.5f;
            const float a = p.phase >= half ? (p.phase - half) / half : 1 - p.phase / half;
            tint.a = Uint8(std::clamp(a, 0.0f, 1.0f) * 255);
            return;
        }
        p.timer += kFrame;
        if (p.timer >= p.every) {
            p.ghosted = true;
            p.timer = 0;
            Passable(p, true);
        }
    }

    static void Passable(RawPiece& p, bool passable) {
        for (b2Fixture* f : p.fixtures) {
            b2Filter filter = f->GetFilterData();
            filter.maskBits = passable ? 0 : 0xFFFF;
            f->SetFilterData(filter);
        }
    }

    void Explode(RawPiece& p) {
        const Vec2 at = PieceAt(p);
        Remove(p);
        b2PolygonShape shape;
        shape.SetAsBox(blastHazard_.x / 2, blastHazard_.y / 2, {at.x, at.y}, 0);
        b2FixtureDef def;
        def.shape = &shape;
        def.isSensor = true;
        blasts_.push_back({at, 0, ground_->CreateFixture(&def)});
        Burst(*sparks_, at);
        Burst(*smoke_, at);
    }

    // --- effects ---

    // A burst of the recipe's count at a point; vy sets the shards' velocity over their life as Breakable
    // does.
    void Burst(RawEffect& e, Vec2 at, float vy = 0) {
        const ParticleRecipe& r = e.recipe;
        const platform::FloatRange extraX = vy != 0 ? platform::FloatRange{-2 * vy, 2 * vy} : r.extraX;
        const float extraY = vy != 0 ? 1.5f * vy : Pick(random_, r.extraY);
        for (int i = 0; i < r.count; ++i) {
            const float degrees = r.angle + (Pick(random_, {0, 1}) - 0.5f) * r.spread;
            const float speed = Pick(random_, r.speed);
            const float radians = degrees * 3.14159265f / 180;
            const Vec2 dir{std::cos(radians), std::sin(radians)};
            const float t = Pick(random_, {0, 1});
            const SDL_Color c{Uint8(r.colorA.r + (r.colorB.r - r.colorA.r) * t),
                              Uint8(r.colorA.g + (r.colorB.g - r.colorA.g) * t),
                              Uint8(r.colorA.b + (r.colorB.b - r.colorA.b) * t),
                              Uint8(r.colorA.a + (r.colorB.a - r.colorA.a) * t)};
            e.particles.push_back({at + dir * (r.radius * Pick(random_, {0, 1})),
                                   dir * speed + Vec2{Pick(random_, extraX), extraY}, 0,
                                   Pick(random_, r.lifetime), Pick(random_, r.size), c});
        }
    }

    static void MoveParticles(RawEffect& e) {
        for (RawParticle& p : e.particles) {
            p.velocity.y -= e.recipe.gravity * kFrame;
            p.position = p.position + p.velocity * kFrame;
            p.age += kFrame;
        }
        std::erase_if(e.particles, [](const RawParticle& p) { return p.age >= p.lifetime; });
    }

    void ClampBall() {
        const float edge = HalfViewWidth() - ballHalfWidth_;
        const b2Vec2 p = ball_->GetPosition();
        if (std::fabs(p.x) < edge) return;
        ball_->SetTransform({std::clamp(p.x, -edge, edge), p.y}, ball_->GetAngle());
        ball_->SetLinearVelocity({0, ball_->GetLinearVelocity().y});
    }

    // A quarter turn of the drawn ball after each bounce, eased.
    void Spin() {
        if (spinTimer_ < 0) return;
        spinTimer_ += kFrame;
        const float t = std::min(spinTimer_ / spinSeconds_, 1.0f);
        ballRotation_ = spinFrom_ - kQuarterTurn * t * t * (3 - 2 * t);
        if (t >= 1) spinTimer_ = -1;
    }

    void RecordRibbon() {
        time_ += kFrame;
        std::erase_if(ribbonPoints_, [&](const auto& p) { return time_ - p.second > ribbon_.time; });
        const Vec2 here = BallPosition();
        if (ribbonPoints_.empty() || (here - ribbonPoints_.back().first).Length() >= ribbon_.minDistance)
            ribbonPoints_.emplace_back(here, time_);
    }

    void DrawSprite(const RawDrawn& s, Vec2 world, float rotation, Vec2 scale = {1, 1}) {
        const float k = kHeight / (2 * cameraSize_);
        const Vec2 centre = ToPixels(world);
        const float w = s.size.x * scale.x * k, h = s.size.y * scale.y * k;
        const float reach = 0.5f * (w + h);
        if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > kWidth ||
            centre.y - reach > kHeight)
            return;
        SDL_SetTextureColorMod(s.texture, s.tint.r, s.tint.g, s.tint.b);
        SDL_SetTextureAlphaMod(s.texture, s.tint.a);
        const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
        SDL_RenderCopyExF(renderer_, s.texture, nullptr, &dst, drawRoll_ - rotation, nullptr, s.flip);
        ++spritesDrawn_;
    }

    void DrawRibbon() {
        const float k = kHeight / (2 * cameraSize_);
        vertices_.clear();
        indices_.clear();
        auto points = ribbonPoints_;
        points.emplace_back(BallPosition(), time_);
        for (std::size_t i = 0; i < points.size() && points.size() >= 2; ++i) {
            const Vec2 before = ToPixels(points[i > 0 ? i - 1 : i].first);
            const Vec2 after = ToPixels(points[i + 1 < points.size() ? i + 1 : i].first);
            Vec2 along = after - before;
            const float length = along.Length();
            along = length > 0 ? along * (1 / length) : Vec2{1, 0};
            const float t = std::clamp((time_ - points[i].second) / ribbon_.time, 0.0f, 1.0f);
            const float half = 0.5f * (ribbon_.startWidth + (ribbon_.endWidth - ribbon_.startWidth) * t) * k;
            const Vec2 side = Vec2{-along.y, along.x} * half;
            const Vec2 centre = ToPixels(points[i].first);
            const SDL_Color c = SliceAt(ribbon_.colors, t);
            vertices_.push_back({{centre.x + side.x, centre.y + side.y}, c, {0, 0}});
            vertices_.push_back({{centre.x - side.x, centre.y - side.y}, c, {0, 1}});
            if (i == 0) continue;
            const int b = static_cast<int>(vertices_.size()) - 4;
            indices_.insert(indices_.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
        }
        if (!indices_.empty())
            SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size()));
    }

    void DrawParticles(const RawEffect& e) {
        if (e.particles.empty()) return;
        const float k = kHeight / (2 * cameraSize_);
        vertices_.clear();
        indices_.clear();
        for (const RawParticle& p : e.particles) {
            const float t = p.age / p.lifetime;
            const SDL_Color f = SliceAt(e.recipe.fade, t);
            const SDL_Color c{Uint8(f.r * p.color.r / 255), Uint8(f.g * p.color.g / 255),
                              Uint8(f.b * p.color.b / 255), Uint8(f.a * p.color.a / 255)};
            const float half = 0.5f * p.size * (1 + (e.recipe.endSize - 1) * t) * k;
            const Vec2 o = ToPixels(p.position);
            const int b = static_cast<int>(vertices_.size());
            vertices_.push_back({{o.x - half, o.y - half}, c, {0, 0}});
            vertices_.push_back({{o.x + half, o.y - half}, c, {1, 0}});
            vertices_.push_back({{o.x + half, o.y + half}, c, {1, 1}});
            vertices_.push_back({{o.x - half, o.y + half}, c, {0, 1}});
            indices_.insert(indices_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        SDL_RenderGeometry(renderer_, e.recipe.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }

    // Each blast's flash and fireball, growing and fading as the blast's animation has them, then the
    // particles of every live effect.
    void DrawLiveEffects() {
        for (const b2Body* shot : shots_)
            DrawSprite(shotSprite_, {shot->GetPosition().x, shot->GetPosition().y}, 0);
        for (const RawBlast& b : blasts_) {
            const float grow = std::min(b.age / kFlareSeconds, 1.0f);
            const float fade = std::clamp(1 - b.age / kFadeSeconds, 0.0f, 1.0f);
            RawDrawn flash = flash_, fireball = fireball_;
            flash.tint.a = Uint8(255 * fade);
            fireball.tint.a = Uint8(255 * fade);
            DrawSprite(flash, b.at, 0, Vec2{1, 1} * (0.6f + 3.6f * grow));
            DrawSprite(fireball, b.at, 0, Vec2{1, 1} * (0.3f + 1.4f * grow));
        }
        for (const auto& [system, effect] : effects_) DrawParticles(*effect);
    }

    void Draw() {
        SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, 255);
        SDL_RenderClear(renderer_);
        drawRoll_ = roll_;
        for (const RawDrawn& d : drawing_) {
            if (d.hidden) continue;
            switch (d.kind) {
                case RawDrawn::Kind::Sprite:
                    if (d.body)
                        DrawSprite(d, {d.body->GetPosition().x, d.body->GetPosition().y},
                                   d.body->GetAngle() * 180 / 3.14159265f);
                    else
                        DrawSprite(d, d.position, d.rotation);
                    break;
                case RawDrawn::Kind::Ball:
                    DrawSprite(d, BallPosition(), ballRotation_);
                    break;
                case RawDrawn::Kind::Sky:
                    // Hung on the camera, it turns with it: unturned in the view.
                    drawRoll_ = 0;
                    DrawSprite(d, d.position + Vec2{0, cameraY_}, d.rotation);
                    drawRoll_ = roll_;
                    break;
                case RawDrawn::Kind::Cloud:
                    DrawSprite(d, {d.body->GetPosition().x, d.body->GetPosition().y}, 0);
                    break;
                case RawDrawn::Kind::Ribbon:
                    DrawRibbon();
                    break;
                case RawDrawn::Kind::Splash:
                    DrawParticles(splash_);
                    if (live_) DrawLiveEffects();
                    break;
            }
        }
        ++frames_;
    }

    static constexpr float kFuseSeconds = 1.0f;  // as the bomb's graph runs it
    static constexpr float kHazardSeconds = 0.3f;
    static constexpr float kFlareSeconds = 0.1f;
    static constexpr float kFadeSeconds = 0.6f;
    static constexpr float kBlastSeconds = 1.3f;
    static constexpr float kMuzzleHeight = 0.8f;  // of the cannon's collider height, as Cannon fires

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::map<std::uint32_t, SDL_Texture*> textures_;
    b2World world_{{0, -9.81f}};
    LandingListener listener_;
    b2Body* ball_ = nullptr;
    b2Body* ground_ = nullptr;
    Finger finger_;
    bool live_ = false;
    float accumulator_ = 0;
    float ballHalfWidth_ = 0, splashDrop_ = 0, bounceSpeed_ = 0, fastestFall_ = 0;
    float ballRotation_ = 0, spinFrom_ = 0, spinTimer_ = -1, spinSeconds_ = 0.3f;
    float cameraSize_ = 5, cameraY_ = 0, followOffset_ = 2;
    float shakeAbove_ = 0, previousFall_ = 0, shakeTimer_ = 0, shakeSeconds_ = 0, shakePower_ = 0,
          shakeFrom_ = 0;
    float roll_ = 0, drawRoll_ = 0;  // degrees, counter-clockwise: the shake's, and the one being drawn
    SDL_Color background_{};
    std::vector<RawDrawn> drawing_;
    RawEffect splash_;
    std::vector<RawPiece> pieces_;
    std::map<const platform::Object*, std::size_t> pieceIndex_;
    std::map<const platform::Object*, b2Body*> bodies_;  // by the engine object whose body it copies
    std::vector<RawCloud> clouds_;
    std::set<const platform::Object*> cloudObjects_;
    float cloudSlot_ = 0, cloudReach_ = 0, cloudSight_ = 0;
    std::map<const platform::ParticleSystem*, std::unique_ptr<RawEffect>> effects_;
    std::vector<RawBlast> blasts_;
    std::vector<RawCannon> cannons_;
    std::vector<b2Body*> shots_;
    RawDrawn shotSprite_;
    Vec2 shotSize_;
    float shotReach_ = 0;
    Vec2 blastHazard_;
    RawDrawn flash_, fireball_;
    RawEffect* sparks_ = nullptr;
    RawEffect* smoke_ = nullptr;
    std::minstd_rand random_{11};
    RibbonRecipe ribbon_;
    std::vector<std::pair<Vec2, float>> ribbonPoints_;
    float time_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    long spritesDrawn_ = 0;
    long frames_ = 0;
};

// Seconds per frame over kPlayFrames frames.
template <class Play>
double SecondsPerFrame(Play& play) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPlayFrames; ++i) play.Frame();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count() / kPlayFrames;
}

// Reports the fastest of kRounds plays, each from a freshly loaded scene; round(engine) plays one and
// returns its seconds per frame.
template <class Round>
void BestOfRounds(benchmark::State& state, Round round) {
    const std::int32_t level = LevelOf(static_cast<LevelArg>(state.range(0)));
    state.counters["level"] = level;  // the same on both sides
    for (auto _ : state) {
        double best = 1e9;
        for (int i = 0; i < kRounds; ++i) {
            EnginePlay engine(level);
            if (!engine.InMenu()) {
                state.SkipWithError("the level of the gameplay scene was not built");
                return;
            }
            best = std::min(best, round(engine));
        }
        state.SetIterationTime(best);
    }
}

void BM_EngineGameFrame(benchmark::State& state) {
    BestOfRounds(state, [&](EnginePlay& engine) {
        const double seconds = SecondsPerFrame(engine);
        // A dead ball lies still in a frozen view: not the busy frame this measures.
        if (engine.BallDied()) state.SkipWithError("the ball died during the measured play");
        return seconds;
    });
}

// Live, the pieces' behaviours by hand as well.
void BM_RawGameFrame(benchmark::State& state) {
    const bool live = state.range(0) == kLive;
    BestOfRounds(state, [&](EnginePlay& engine) {
        RawPlay raw(engine, live);
        const double seconds = SecondsPerFrame(raw);
        state.counters["sprites_drawn"] = raw.SpritesDrawnPerFrame();
        return seconds;
    });
}

void Levels(benchmark::internal::Benchmark* b) {
    b->Arg(kStill)->Arg(kLive)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_EngineGameFrame)->Apply(Levels);
BENCHMARK(BM_RawGameFrame)->Apply(Levels);

}  // namespace

int main(int argc, char** argv) {
    bench::PrepareHeadlessGame();
    return bench::RunAndReport(argc, argv,
                               {{"frame", "BM_EngineGameFrame/0/iterations:1/manual_time",
                                 "BM_RawGameFrame/0/iterations:1/manual_time"},
                                {"frame_live", "BM_EngineGameFrame/1/iterations:1/manual_time",
                                 "BM_RawGameFrame/1/iterations:1/manual_time"}});
}
