// One round of play in the gameplay scene as the game runs it: "Main" with a level, App::Frame(1/60)
// headless, a finger sweeping across the view so that the ball keeps falling through the rows, and the world
// drawn through the main camera to a software surface (DrawWorld) unless drawing is off.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/math.h"
#include "platform/core/scene.h"
#include "platform/runtime/app.h"

namespace platform {
class Animator;
class RenderTarget;
}  // namespace platform

namespace bench {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kFrame = platform::App::kHeadlessFrame;
// A seed at which the sweeping finger keeps the ball alive through every measured round: a dead ball lies
// still in a frozen view, not the busy frame the benchmarks measure.
constexpr std::uint64_t kPlaySeed = 3;

// The finger: down at the centre, sweeping across the view and back.
struct Finger {
    platform::Vec2 at{kWidth / 2.0f, kHeight / 2.0f};
    float direction = 1;
    // This frame's move in pixels.
    float Move();
};

// The headless options of the default window.
platform::AppOptions Headless();

class EnginePlay {
public:
    // A freshly started game at the level, played until the level is built and its colliders are fixtures;
    // then the finger goes down. Given steps, the level's tier has that many steps instead of its file's.
    explicit EnginePlay(std::int32_t level, std::int32_t steps = 0);
    ~EnginePlay();
    EnginePlay(const EnginePlay&) = delete;
    EnginePlay& operator=(const EnginePlay&) = delete;

    [[nodiscard]] bool InMenu() const;
    [[nodiscard]] bool BallDied() const;
    [[nodiscard]] platform::App& App() { return app_; }
    [[nodiscard]] platform::Scene& Scene() const { return *scene_; }
    [[nodiscard]] platform::Object& Ball() const { return *ball_; }
    [[nodiscard]] const Finger& FingerNow() const { return finger_; }

    void Frame(bool draw);

private:
    platform::App app_;
    platform::Scene* scene_ = nullptr;
    platform::Object* ball_ = nullptr;
    platform::Animator* animator_ = nullptr;
    Finger finger_;
    std::unique_ptr<platform::RenderTarget> target_;
};

}  // namespace bench
