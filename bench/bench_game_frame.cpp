// One frame of play in the gameplay scene: "Main" with a level of the largest shipped tier, a finger sweeping
// across the view so that the ball keeps falling through the rows, then App::Frame(1/60) headless and the
// world drawn through the main camera to a software surface (DrawWorld). Against it, a hand-written game over
// the same Box2D world (copied from the engine's when play starts) and the same sprites: the same finger
// steering, the ball's landing bounce in a contact listener, its quarter turn, a camera following it down,
// its ribbon and its landing splash, each frame drawn with SDL calls by hand (a clear, SDL_RenderCopyEx of
// each sprite's texture in view, SDL_RenderGeometry for the ribbon and the particles). The interface (HUD)
// and the display's letterbox clear are left out on both sides. Each round plays kPlayFrames from a fresh
// load; the fastest round counts, so that other work on the machine does not tilt the comparison.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "game/ball/ball_states.h"
#include "game/ball/camera_controller.h"
#include "game/ball/player.h"
#include "game/ball/skin_controller.h"
#include "game/flow/saved_keys.h"
#include "game/levelgen/levels.h"
#include "platform/anim/animator.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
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

// A level of the tier with the most steps: its first odd level number.
std::int32_t BusiestLevel() {
    if (!Levels::tiers) Levels::GenerateLevelTiers();
    const LevelTierDataSet& tier = *std::max_element(
        Levels::tiers->begin(), Levels::tiers->end(),
        [](const LevelTierDataSet& a, const LevelTierDataSet& b) { return a.levelSteps < b.levelSteps; });
    return 2 * tier.levelRangeFirst - 1;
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
        platform::Preferences::Instance().Reset();
        platform::Preferences::Instance().SetInt(saved_keys::kCurrentLevel, level);
        platform::Input::Instance().Reset();
        platform::Random::Seed(kSeed);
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

enum FixtureTag : std::uintptr_t { kOtherFixture = 0, kBrickFixture = 1 };

// The ball lands on a brick's top: the game bounces it.
class LandingListener final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        const bool ballIsA = a->GetBody() == ball, ballIsB = b->GetBody() == ball;
        if (ballIsA == ballIsB || contact->GetManifold()->pointCount == 0) return;
        b2Fixture* other = ballIsA ? b : a;
        if (other->IsSensor() || other->GetUserData().pointer != kBrickFixture) return;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const float up = ballIsB ? manifold.normal.y : -manifold.normal.y;
        if (up > 0.9f) landed = true;
    }
    b2Body* ball = nullptr;
    bool landed = false;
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
    enum class Kind { Sprite, Ball, Ribbon, Splash };
    Kind kind = Kind::Sprite;
    SDL_Texture* texture = nullptr;
    Vec2 position{};  // world units; the ball's own is read from its body
    Vec2 size{};      // world units, scaled
    float rotation = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color tint{255, 255, 255, 255};
};

struct RawParticle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1, size = 0.1f;
};

// The splash as the scene's effect is set up: its numbers, read once.
struct SplashRecipe {
    int count = 0;
    platform::FloatRange lifetime, speed, size;
    float angle = 90, spread = 360, gravity = 0, endSize = 1;
    std::vector<SDL_Color> fade;  // colour over a particle's life
};

struct RibbonRecipe {
    float time = 0.3f, startWidth = 0.2f, endWidth = 0, minDistance = 0.05f;
    std::vector<SDL_Color> colors;  // from the ball (0) to the oldest point (1)
};

class RawPlay {
public:
    // Copies the engine's world, sprites and effect settings as they stand when play starts.
    explicit RawPlay(const EnginePlay& source) : finger_(source.FingerNow()) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        world_.SetContactListener(&listener_);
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
        MoveSplash();
        RecordRibbon();
        Draw();
    }
    [[nodiscard]] double SpritesDrawnPerFrame() const { return double(spritesDrawn_) / frames_; }

private:
    [[nodiscard]] float UnitsPerPixel() const { return 2 * cameraSize_ / kHeight; }
    [[nodiscard]] Vec2 ToPixels(Vec2 world) const {
        const float k = kHeight / (2 * cameraSize_);
        return {kWidth / 2.0f + world.x * k, kHeight / 2.0f - (world.y - cameraY_) * k};
    }
    [[nodiscard]] Vec2 BallPosition() const { return {ball_->GetPosition().x, ball_->GetPosition().y}; }

    void CopyWorld(const EnginePlay& source) {
        b2World& engine = source.Scene().System<platform::PhysicsWorld>().State().World();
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
            b2Body* copy = world_.CreateBody(&def);
            const platform::Rigidbody* rb = platform::internal::RigidbodyOf(*b);
            if (rb && &rb->GetObject() == &source.Ball()) ball_ = copy;
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                const platform::Object& o = platform::internal::ColliderOf(*f)->GetObject();
                fd.userData.pointer = o.CompareTag(ball_tags::kBrick) ? kBrickFixture : kOtherFixture;
                copy->CreateFixture(&fd);
            }
        }
        listener_.ball = ball_;
        const Player& player = *source.Ball().GetComponent<Player>();
        ballHalfWidth_ = player.CMP_Spr->Bounds().Size().x * 0.5f;
        splashDrop_ = player.CMP_Box->Bounds().Size().y * 0.25f;
        bounceSpeed_ = player.bounceBackSpeed;
        fastestFall_ = player.maxPlayerSpeed;
        spinSeconds_ = player.CMP_Skin->rotationAnimationDuration;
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

    void CopyDrawing(const EnginePlay& source) {
        platform::Scene& scene = source.Scene();
        const platform::Camera& camera = *platform::Camera::Main(scene);
        cameraSize_ = camera.orthographicSize;
        cameraY_ = camera.GetObject().Position().y;
        background_ = ToSdl(camera.backgroundColor);
        const auto& follow = *camera.GetObject().GetComponent<CameraController>();
        followOffset_ = follow.playerFollowYOffset;
        const platform::Object* splash = source.Ball().GetComponent<Player>()->brickSplashPs.Get();
        for (const platform::Drawable* d : scene.System<platform::RenderWorld>().InDrawingOrder()) {
            const platform::Object& o = d->DrawnObject();
            if (const auto* s = dynamic_cast<const platform::SpriteRenderer*>(d)) {
                if (!s->sprite || s->color.a <= 0) continue;
                const platform::Vec3 scale = o.LossyScale();
                RawDrawn drawn;
                drawn.kind = OnBall(o, source.Ball()) ? RawDrawn::Kind::Ball : RawDrawn::Kind::Sprite;
                drawn.texture = Texture(*s->sprite.Asset());
                drawn.position = o.Position().XY();
                drawn.size = {s->sprite.Size().x * std::fabs(scale.x),
                              s->sprite.Size().y * std::fabs(scale.y)};
                drawn.rotation = o.Rotation();
                drawn.flip =
                    static_cast<SDL_RendererFlip>((s->flipX != (scale.x < 0) ? SDL_FLIP_HORIZONTAL : 0) |
                                                  (s->flipY != (scale.y < 0) ? SDL_FLIP_VERTICAL : 0));
                drawn.tint = ToSdl(s->color);
                drawing_.push_back(drawn);
            } else if (const auto* t = dynamic_cast<const platform::TrailRenderer*>(d)) {
                ribbon_ = {t->time, t->startWidth, t->endWidth, t->minVertexDistance,
                           Slices(t->colorGradient)};
                drawing_.push_back(RawDrawn{.kind = RawDrawn::Kind::Ribbon});
            } else if (const auto* p = dynamic_cast<const platform::ParticleSystem*>(d); p && &o == splash) {
                CopySplash(*p);
                drawing_.push_back(
                    RawDrawn{.kind = RawDrawn::Kind::Splash, .texture = Texture(*p->sprite.Asset())});
            }
        }
    }

    void CopySplash(const platform::ParticleSystem& p) {
        splash_.count = p.bursts.empty() ? 0 : p.bursts.front().count;
        splash_.lifetime = p.startLifetime;
        splash_.speed = p.startSpeed;
        splash_.size = p.startSize;
        splash_.angle = p.shapeAngle;
        splash_.spread = p.shapeSpread;
        splash_.gravity = p.gravityModifier * 9.81f;
        splash_.endSize = p.endSize;
        splash_.fade = Slices(p.colorOverLifetime);
    }

    void FixedStep(float dx) {
        const b2Vec2 p = ball_->GetPosition();
        ball_->SetTransform({p.x + dx, p.y}, ball_->GetAngle());
        if (ball_->GetLinearVelocity().y < fastestFall_) ball_->SetLinearVelocity({0, fastestFall_});
        listener_.landed = false;
        world_.Step(kStep, 8, 3);
        if (!listener_.landed) return;
        ball_->SetLinearVelocity({0, bounceSpeed_});
        Splash();
        spinFrom_ = ballRotation_;
        spinTimer_ = 0;
    }

    // A quarter turn of the drawn ball after each bounce, eased.
    void Spin() {
        if (spinTimer_ < 0) return;
        spinTimer_ += kFrame;
        const float t = std::min(spinTimer_ / spinSeconds_, 1.0f);
        ballRotation_ = spinFrom_ - kQuarterTurn * t * t * (3 - 2 * t);
        if (t >= 1) spinTimer_ = -1;
    }

    void ClampBall() {
        const float edge = cameraSize_ * kWidth / kHeight - ballHalfWidth_;
        const b2Vec2 p = ball_->GetPosition();
        if (std::fabs(p.x) < edge) return;
        ball_->SetTransform({std::clamp(p.x, -edge, edge), p.y}, ball_->GetAngle());
        ball_->SetLinearVelocity({0, ball_->GetLinearVelocity().y});
    }

    float Pick(platform::FloatRange r) {
        return r.min + (r.max - r.min) * std::uniform_real_distribution<float>(0, 1)(random_);
    }

    void Splash() {
        const Vec2 at = BallPosition() - Vec2{0, splashDrop_};
        for (int i = 0; i < splash_.count; ++i) {
            const float degrees = splash_.angle + (Pick({0, 1}) - 0.5f) * splash_.spread;
            const float speed = Pick(splash_.speed);
            const float radians = degrees * 3.14159265f / 180;
            particles_.push_back({at,
                                  {std::cos(radians) * speed, std::sin(radians) * speed},
                                  0,
                                  Pick(splash_.lifetime),
                                  Pick(splash_.size)});
        }
    }

    void MoveSplash() {
        for (RawParticle& p : particles_) {
            p.velocity.y -= splash_.gravity * kFrame;
            p.position = p.position + p.velocity * kFrame;
            p.age += kFrame;
        }
        std::erase_if(particles_, [](const RawParticle& p) { return p.age >= p.lifetime; });
    }

    void RecordRibbon() {
        time_ += kFrame;
        std::erase_if(ribbonPoints_, [&](const auto& p) { return time_ - p.second > ribbon_.time; });
        const Vec2 here = BallPosition();
        if (ribbonPoints_.empty() || (here - ribbonPoints_.back().first).Length() >= ribbon_.minDistance)
            ribbonPoints_.emplace_back(here, time_);
    }

    void DrawSprite(const RawDrawn& s, Vec2 world, float rotation) {
        const float k = kHeight / (2 * cameraSize_);
        const Vec2 centre = ToPixels(world);
        const float w = s.size.x * k, h = s.size.y * k;
        const float reach = 0.5f * (w + h);
        if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > kWidth ||
            centre.y - reach > kHeight)
            return;
        SDL_SetTextureColorMod(s.texture, s.tint.r, s.tint.g, s.tint.b);
        SDL_SetTextureAlphaMod(s.texture, s.tint.a);
        const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
        SDL_RenderCopyExF(renderer_, s.texture, nullptr, &dst, -rotation, nullptr, s.flip);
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

    void DrawSplash(SDL_Texture* texture) {
        const float k = kHeight / (2 * cameraSize_);
        vertices_.clear();
        indices_.clear();
        for (const RawParticle& p : particles_) {
            const float t = p.age / p.lifetime;
            const SDL_Color c = SliceAt(splash_.fade, t);
            const float half = 0.5f * p.size * (1 + (splash_.endSize - 1) * t) * k;
            const Vec2 o = ToPixels(p.position);
            const int b = static_cast<int>(vertices_.size());
            vertices_.push_back({{o.x - half, o.y - half}, c, {0, 0}});
            vertices_.push_back({{o.x + half, o.y - half}, c, {1, 0}});
            vertices_.push_back({{o.x + half, o.y + half}, c, {1, 1}});
            vertices_.push_back({{o.x - half, o.y + half}, c, {0, 1}});
            indices_.insert(indices_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        if (!indices_.empty())
            SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size()));
    }

    void Draw() {
        SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, 255);
        SDL_RenderClear(renderer_);
        for (const RawDrawn& d : drawing_) {
            switch (d.kind) {
                case RawDrawn::Kind::Sprite:
                    DrawSprite(d, d.position, d.rotation);
                    break;
                case RawDrawn::Kind::Ball:
                    DrawSprite(d, BallPosition(), ballRotation_);
                    break;
                case RawDrawn::Kind::Ribbon:
                    DrawRibbon();
                    break;
                case RawDrawn::Kind::Splash:
                    DrawSplash(d.texture);
                    break;
            }
        }
        ++frames_;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::map<std::uint32_t, SDL_Texture*> textures_;
    b2World world_{{0, -9.81f}};
    LandingListener listener_;
    b2Body* ball_ = nullptr;
    Finger finger_;
    float accumulator_ = 0;
    float ballHalfWidth_ = 0, splashDrop_ = 0, bounceSpeed_ = 0, fastestFall_ = 0;
    float ballRotation_ = 0, spinFrom_ = 0, spinTimer_ = -1, spinSeconds_ = 0.3f;
    float cameraSize_ = 5, cameraY_ = 0, followOffset_ = 2;
    SDL_Color background_{};
    std::vector<RawDrawn> drawing_;
    SplashRecipe splash_;
    std::vector<RawParticle> particles_;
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
    const std::int32_t level = BusiestLevel();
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

void BM_RawGameFrame(benchmark::State& state) {
    BestOfRounds(state, [&](EnginePlay& engine) {
        RawPlay raw(engine);
        const double seconds = SecondsPerFrame(raw);
        state.counters["sprites_drawn"] = raw.SpritesDrawnPerFrame();
        return seconds;
    });
}

BENCHMARK(BM_EngineGameFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawGameFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bench::PrepareHeadlessGame();
    return bench::RunAndReport(argc, argv,
                               {{"frame", "BM_EngineGameFrame/iterations:1/manual_time",
                                 "BM_RawGameFrame/iterations:1/manual_time"}});
}
