/*
 * Starts a fresh game, steps it until the ball is in its menu state, then plays it frame by frame
 * under a sweeping finger. The constructor does the whole setup, so Frame is left with play alone.
 * The scene, ball and animator pointers refer to the scene loaded there and hold only while it
 * stays loaded.
 */
#include "support/engine_play.h"

#include "game/common/ball_states.h"
#include "game/common/saved_keys.h"
#include "game/levelgen/levels.h"
#include "platform/anim/animator.h"
#include "platform/input/input.h"
#include "platform/render/render_target.h"
#include "platform/render/render_world.h"
#include "platform/storage/preferences.h"
#include "support/game_setup.h"

namespace bench {
namespace {

constexpr int kMaxWaitFrames = 300;  // for the level to be built
constexpr int kSettleFrames = 5;     // then its colliders are fixtures
constexpr float kSweepPixels = 5;    // the finger's move per frame
constexpr float kSweepMargin = 40;

}  // namespace

float Finger::Move() {
    // The turn is tested before the step, so the finger overshoots by one step: from 270 it climbs
    // to 505, and the next move brings it back to 500.
    if (at.x > kWidth - kSweepMargin) direction = -1;
    if (at.x < kSweepMargin) direction = 1;
    at.x += direction * kSweepPixels;
    return direction * kSweepPixels;
}

platform::AppOptions Headless() {
    platform::AppOptions options;
    options.headless = true;
    options.windowWidth = kWidth;
    options.windowHeight = kHeight;
    return options;
}

EnginePlay::EnginePlay(std::int32_t level, std::int32_t steps) : app_(Headless()) {
    StartFresh(kPlaySeed);
    // Has to follow StartFresh, which makes the table be read again and would lose the changed
    // count.
    if (steps > 0) {
        Levels::LevelData(level).levelSteps = steps;
        Levels::UseTable(*Levels::tiers);  // each generation starts again from the changed record
    }
    platform::Preferences::Instance().SetInt(saved_keys::kCurrentLevel, level);
    app_.LoadScene("Main");
    scene_ = &app_.CurrentScene();
    ball_ = scene_->Find("Player");
    animator_ = ball_->GetComponent<platform::Animator>();
    // Gives up after 300 frames without an error; InMenu then tells whether the level was built.
    for (int i = 0; i < kMaxWaitFrames && !InMenu(); ++i) app_.Frame(kFrame);
    for (int i = 0; i < kSettleFrames; ++i) app_.Frame(kFrame);
    platform::Input::Instance().Press(0, finger_.at);
    target_ = platform::RenderTarget::CreateSoftware(kWidth, kHeight);
    platform::DrawWorld(*scene_, *target_);  // makes the textures in view, as the raw side does up front
}

EnginePlay::~EnginePlay() = default;

bool EnginePlay::InMenu() const {
    return animator_->CurrentStateName() == ball_states::kMenu;
}

bool EnginePlay::BallDied() const {
    return animator_->CurrentStateName() == ball_states::kDeath;
}

void EnginePlay::Frame(bool draw) {
    // Moved before the app's frame, so that this frame already plays with the new position.
    finger_.Move();
    platform::Input::Instance().Move(0, finger_.at);
    app_.Frame(kFrame);
    if (draw) platform::DrawWorld(*scene_, *target_);
}

}  // namespace bench
