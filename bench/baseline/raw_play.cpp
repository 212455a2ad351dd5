#include "baseline/raw_play.h"

#include <algorithm>
#include <cmath>

#include "game/scenery/cloud_field.h"
#include "platform/physics/internal/world_state.h"
#include "platform/physics/physics_world.h"

namespace bench {

namespace {

constexpr float kQuarterTurn = 90;  // degrees the drawn ball turns at a bounce

}  // namespace

RawPlay::RawPlay(const EnginePlay& source, bool live) : finger_(source.FingerNow()), live_(live) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    world_.SetContactListener(&listener_);
    listener_.recordTouches = live;
    // Every piece as it stands, those asleep far from the view too, their fixtures in the world.
    source.Scene().PrepareDump();
    source.Scene().System<platform::PhysicsWorld>().State().BuildPending();
    CopyWorld(source);
    CopyDrawing(source);
    hud_.Copy(source.Ball());
    if (live) SortByHeight();
}

RawPlay::~RawPlay() {
    for (auto& [key, texture] : textures_) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void RawPlay::Frame(bool draw) {
    const float dx = finger_.Move() * UnitsPerPixel();
    for (accumulator_ += kFrame; accumulator_ >= kStep; accumulator_ -= kStep) FixedStep(dx);
    ClampBall();
    Spin();
    cameraY_ = std::min(cameraY_, ball_->GetPosition().y - followOffset_);
    ShakeCamera();
    MoveClouds();
    MoveParticles(splash_);
    if (live_) {
        ++frame_;
        Reach();
        LiveFrame();
    }
    RecordRibbon();
    hud_.Frame(ball_->GetPosition().y, kFrame);
    if (draw) Draw();
}

// The view turned by the camera's roll, as the engine's view turns the world.
Vec2 RawPlay::ToPixels(Vec2 world) const {
    const float k = kHeight / (2 * cameraSize_);
    Vec2 local{world.x, world.y - cameraY_};
    if (drawRoll_ != 0) local = platform::Rotate(local, -drawRoll_);
    return {kWidth / 2.0f + local.x * k, kHeight / 2.0f - local.y * k};
}

// The camera's shake as the game's camera has it: a steady shake while the ball falls faster than the
// threshold, a jolt when its fall speed changes sharply, each decaying over its time. Only its roll is
// drawn (it turns every sprite of the world in view); the shake's small offsets cost nothing to draw.
void RawPlay::ShakeCamera() {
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

void RawPlay::StartShake(float seconds, float power) {
    shakeTimer_ = 0;
    shakeSeconds_ = seconds;
    shakePower_ = shakeFrom_ = power;
}

void RawPlay::FixedStep(float dx) {
    ++step_;
    const b2Vec2 p = ball_->GetPosition();
    ball_->SetTransform({p.x + dx, p.y}, ball_->GetAngle());
    if (ball_->GetLinearVelocity().y < fastestFall_) ball_->SetLinearVelocity({0, fastestFall_});
    hud_.Step(p.y, ball_->GetLinearVelocity().y);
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

void RawPlay::ClampBall() {
    const float edge = HalfViewWidth() - ballHalfWidth_;
    const b2Vec2 p = ball_->GetPosition();
    if (std::fabs(p.x) < edge) return;
    ball_->SetTransform({std::clamp(p.x, -edge, edge), p.y}, ball_->GetAngle());
    ball_->SetLinearVelocity({0, ball_->GetLinearVelocity().y});
}

// A quarter turn of the drawn ball after each bounce, eased.
void RawPlay::Spin() {
    if (spinTimer_ < 0) return;
    spinTimer_ += kFrame;
    const float t = std::min(spinTimer_ / spinSeconds_, 1.0f);
    ballRotation_ = spinFrom_ - kQuarterTurn * t * t * (3 - 2 * t);
    if (t >= 1) spinTimer_ = -1;
}

void RawPlay::RecordRibbon() {
    time_ += kFrame;
    std::erase_if(ribbonPoints_, [&](const auto& p) { return time_ - p.second > ribbon_.time; });
    const Vec2 here = BallPosition();
    if (ribbonPoints_.empty() || (here - ribbonPoints_.back().first).Length() >= ribbon_.minDistance)
        ribbonPoints_.emplace_back(here, time_);
}

// Each cloud at its height for the camera, wrapped round the view once it has drifted out on the right;
// asleep out of sight.
void RawPlay::MoveClouds() {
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

void RawPlay::WakeCloud(RawCloud& c) {
    c.awake = true;
    drawing_[c.drawn].hidden = false;
    const float x = cloud_field::DriftedX(c.x, c.speed * (time_ - c.asleepSince), cloudReach_);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {x, 0};
    def.linearVelocity = {c.speed, 0};
    def.gravityScale = 0;
    def.fixedRotation = true;
    c.body = drawing_[c.drawn].body = world_.CreateBody(&def);
}

void RawPlay::SleepCloud(RawCloud& c) {
    c.awake = false;
    drawing_[c.drawn].hidden = true;
    c.x = c.body->GetPosition().x;
    c.asleepSince = time_;
    // Out of the world, as the game's sleeping clouds are.
    world_.DestroyBody(c.body);
    c.body = drawing_[c.drawn].body = nullptr;
}

}  // namespace bench
