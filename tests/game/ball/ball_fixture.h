// A small gameplay scene around the ball: the ball (Player, SkinController, Rigidbody, BoxCollider, sprite,
// the ball graph) with its child "PlayerSprite", a main camera with a CameraController, a Main with a menu, a
// canvas and the popup templates, a finish line, a skin table with a "default" and a "red" skin, and a tier
// record whose step size and length the test picks. Physics runs without gravity unless a test turns it on,
// so the ball moves only as the test says. Frames are 1/60 s with one 0.02 s fixed step, as headless runs go.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ball/anim_player_win.h"
#include "game/ball/camera_controller.h"
#include "game/ball/player.h"
#include "game/ball/power_up_fire_falling_anim.h"
#include "game/ball/skin_controller.h"
#include "game/common/ball_states.h"
#include "game/common/skin.h"
#include "game/flow/main.h"
#include "game/frontend/menu.h"
#include "game/frontend/skin_selector.h"
#include "game/levelgen/levels.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/settings.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "support/scene_fixture.h"
#include "support/tiers.h"

namespace ball_testing {

using platform::Object;
using platform::Vec2;
using platform::Vec3;

inline constexpr float kFrame = 1 / 60.0f;
inline constexpr float kCameraSize = 8;  // half the view height; the view is 540 × 960, so half width 4.5
inline constexpr float kBallSize = 0.5f;
inline constexpr float kInvincibleSpeed = 20;  // the camera's minVelocityEffectBegin
inline constexpr float kFireSeconds = 0.5f;    // length of "PowerUpFireFalling"
inline constexpr float kBlendSeconds = 0.1f;   // the blend from "Bouncing" back to "NormalFalling"

// A sprite of size × size world units, registered once under name.
inline platform::Sprite TestSprite(const std::string& name, float size = kBallSize) {
    if (platform::SpriteRegistry::Contains(name)) return platform::SpriteRegistry::Find(name);
    return platform::SpriteRegistry::Register(
        name, platform::Bitmap(static_cast<int>(size * 100), static_cast<int>(size * 100)), 100);
}

// The ball states with the two hooks. Start in "WaitingForLevelGeneration"; "LevelGenerated" leads to "Menu";
// a bounce there or in "NormalFalling" leads to "Bouncing", which blends back into "NormalFalling"; the fire
// power-up is resolved before invincibility; "Die", "Win" and "Restart" as the ball expects.
inline std::shared_ptr<const platform::AnimatorController> BallGraph() {
    namespace s = ball_states;
    namespace p = ball_params;
    platform::AnimatorBuilder b("Ball");
    b.Bool(p::kLevelGenerated).Trigger(p::kBounce).Trigger(p::kInvincible).Trigger(p::kPowerUpFireBegin);
    b.Trigger(p::kDie).Trigger(p::kRestart).Bool(p::kWin);
    b.State(s::kWaitingForLevelGeneration, 1, true);
    b.State(s::kLevelGeneration, 1, true);
    b.State(s::kMenu, 1, true);
    b.State(s::kNormalFalling, 1, true);
    b.State(s::kBouncing, 0.25f);
    b.State(s::kInvincible, 0.5f);
    b.State(s::kPowerUpFireFalling, kFireSeconds).Hook<PowerUpFireFallingAnim>();
    b.State(s::kDeath, 1, true);
    b.State(s::kWin, 1, true).Hook<AnimPlayerWin>();
    b.AnyStateTransition(s::kDeath).IfTrigger(p::kDie).CanTransitionToSelf(false);
    b.AnyStateTransition(s::kWin).IfBool(p::kWin).CanTransitionToSelf(false);
    b.Transition(s::kWaitingForLevelGeneration, s::kMenu).IfBool(p::kLevelGenerated);
    for (const char* from : {s::kMenu, s::kNormalFalling, s::kBouncing, s::kInvincible}) {
        b.Transition(from, s::kPowerUpFireFalling).IfTrigger(p::kPowerUpFireBegin);
        if (from != s::kInvincible) b.Transition(from, s::kInvincible).IfTrigger(p::kInvincible);
    }
    b.Transition(s::kMenu, s::kBouncing).IfTrigger(p::kBounce);
    b.Transition(s::kNormalFalling, s::kBouncing).IfTrigger(p::kBounce);
    b.Transition(s::kBouncing, s::kNormalFalling).ExitTime(1).Duration(kBlendSeconds);
    b.Transition(s::kInvincible, s::kNormalFalling).ExitTime(1);
    b.Transition(s::kPowerUpFireFalling, s::kInvincible).ExitTime(1);
    b.Transition(s::kDeath, s::kNormalFalling).IfTrigger(p::kRestart);
    return b.Build();
}

inline std::shared_ptr<const platform::AnimatorController> SpriteGraph() {
    platform::AnimatorBuilder b("PlayerSprite");
    b.Trigger(ball_params::kSpriteBounce);
    b.State("Idle", 1, true);
    return b.Build();
}

inline platform::Gradient Plain(platform::Color c) {
    return platform::Gradient(c, c);
}

// What a test may change before BallScene::Start.
struct BallSetup {
    std::int32_t levelSteps = 30;
    float levelStepSize = 1;
    float finishLineY = -40;  // centre of the finish line's 1 × 1 sprite
};

class BallScene : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Preferences::Instance().Reset();
        platform::Settings::Instance().Reset();
        platform::Services::Reset();
        platform::Input::Instance().Reset();
        platform::Random::Seed(7);
        platform::Screen::Configure(540, 960);
    }
    void TearDown() override {
        if (fixture_) fixture_->scene.Unload();
        fixture_.reset();
        platform::Input::Instance().Reset();
        Levels::tiers.reset();
    }
    // A fresh start for the next case of a table: empty store, services and input, no scene.
    void NextCase() {
        TearDown();
        SetUp();
    }

    // Builds the scene and runs its first frame (creation, start, the animators' first update).
    void Start(const BallSetup& setup = {}) {
        LevelTierDataSet tier = testing_support::RangeTier(-1000, 1 << 30, setup.levelSteps);
        tier.levelStepSize = setup.levelStepSize;
        Levels::tiers = std::vector<LevelTierDataSet>{tier};
        fixture_ = std::make_unique<testing_support::SceneFixture>("Main");
        fixture_->Build([&](platform::Scene& scene) { BuildScene(scene, setup); });
        scene().System<platform::PhysicsWorld>().SetGravity({0, 0});
        Frame();
    }

    // One frame: this frame's touches, then the runtime's order with fixedSteps fixed steps.
    void Frame(int fixedSteps = 1) {
        platform::Input::Instance().BeginFrame();
        fixture_->Frame(kFrame, fixedSteps);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // Jumps the ball's machine to a state at once (its hooks run).
    void Enter(const char* state) { anim().Play(state); }

    // Puts the ball at (x, y) with a velocity; the next fixed step sees exactly that.
    void Place(Vec2 position, Vec2 velocity = {}) {
        ball->SetPosition({position.x, position.y, 0});
        body().SetVelocity(velocity);
    }

    // Texts of the popups under the canvas, oldest first.
    [[nodiscard]] std::vector<platform::Label*> Popups() const {
        std::vector<platform::Label*> out;
        for (Object* child : canvas->Children())
            if (auto* label = child->GetComponent<platform::Label>(); label && !child->IsDestroying())
                out.push_back(label);
        return out;
    }
    [[nodiscard]] std::vector<std::string> PopupTexts() const {
        std::vector<std::string> out;
        for (const auto* label : Popups()) out.push_back(label->text);
        return out;
    }

    platform::Scene& scene() { return fixture_->scene; }
    Player& player() { return *ball->GetComponent<Player>(); }
    SkinController& skin() { return *ball->GetComponent<SkinController>(); }
    platform::Rigidbody& body() { return *ball->GetComponent<platform::Rigidbody>(); }
    platform::BoxCollider& box() { return *ball->GetComponent<platform::BoxCollider>(); }
    platform::Animator& anim() { return *ball->GetComponent<platform::Animator>(); }
    platform::SpriteRenderer& drawn() {
        return *ball->Child("PlayerSprite")->GetComponent<platform::SpriteRenderer>();
    }
    CameraController& cam() { return *camera->GetComponent<CameraController>(); }
    Main& main() { return *game->GetComponent<Main>(); }
    platform::LocalHapticsService& haptics() { return platform::Services::Local().haptics; }

    Object* ball = nullptr;
    Object* camera = nullptr;
    Object* game = nullptr;
    Object* menu = nullptr;
    Object* canvas = nullptr;
    Object* finishLine = nullptr;
    Object* splashTemplate = nullptr;
    Object* explosionTemplate = nullptr;
    std::unique_ptr<testing_support::SceneFixture> fixture_;

private:
    void BuildScene(platform::Scene& scene, const BallSetup& setup) {
        game = &scene.CreateObject("Game");
        Main& m = game->AddComponent<Main>();

        camera = &scene.CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->SetPosition({0, 0, -10});
        camera->AddComponent<platform::Camera>().orthographicSize = kCameraSize;
        CameraController& controller = camera->AddComponent<CameraController>();

        menu = &scene.CreateObject("Menu");
        scene.CreateObject("Tutorial", menu).SetActive(false);
        m.menu = &menu->AddComponent<Menu>();

        canvas = &scene.CreateObject("Canvas");
        m.canvas = &canvas->AddComponent<platform::Canvas>();
        m.PREFAB_SCORE_INCREASED_TEXT = &PopupTemplate(scene, "ScorePopup");
        m.PREFAB_SCORE_INCREASED_CONSECUTIVELY_TEXT = &PopupTemplate(scene, "PraisePopup");

        finishLine = &scene.CreateObject("FinishLine");
        finishLine->SetTag(ball_tags::kLevelComplete);
        finishLine->SetPosition({0, setup.finishLineY, 0});
        finishLine->AddComponent<platform::SpriteRenderer>(TestSprite("test-finish", 1));
        finishLine->AddComponent<platform::BoxCollider>().SetTrigger(true);
        m.levelComplete = finishLine;

        BuildBall(scene, m);
        m.player = ball;
        controller.player = ball;
        controller.main = &m;
        controller.minVelocityEffectBegin = kInvincibleSpeed;
    }

    void BuildBall(platform::Scene& scene, Main& m) {
        ball = &scene.CreateObject("Ball");
        ball->SetTag(ball_tags::kPlayer);
        auto& rb = ball->AddComponent<platform::Rigidbody>();
        rb.SetFreezeRotation(true);
        rb.SetContinuousCollision(true);
        ball->AddComponent<platform::BoxCollider>().SetSize({kBallSize, kBallSize});
        ball->AddComponent<platform::SpriteRenderer>(TestSprite("test-ball"));
        ball->AddComponent<platform::Animator>(BallGraph());
        ball->AddComponent<platform::TrailRenderer>();
        ball->AddComponent<SkinController>().selector = &SkinTable(scene);
        Player& p = ball->AddComponent<Player>();
        p.main = &m;
        p.pop = &Sound(scene, "Pop");
        p.death = &Sound(scene, "DeathSound");
        splashTemplate = &scene.CreateTemplate("Splash");
        splashTemplate->AddComponent<platform::ParticleSystem>();
        p.brickSplashPs = splashTemplate;
        explosionTemplate = &scene.CreateTemplate("Explosion");
        explosionTemplate->AddComponent<platform::Rigidbody>();
        explosionTemplate->AddComponent<platform::BoxCollider>();
        p.explosion = explosionTemplate;

        Object& sprite = scene.CreateObject("PlayerSprite", ball);
        sprite.AddComponent<platform::SpriteRenderer>();
        sprite.AddComponent<platform::Animator>(SpriteGraph());
        sprite.AddComponent<platform::TrailRenderer>();
    }

    static Object& PopupTemplate(platform::Scene& scene, const char* name) {
        Object& popup = scene.CreateTemplate(name);
        popup.AddComponent<platform::Label>();
        return popup;
    }

    static platform::AudioSource& Sound(platform::Scene& scene, const char* name) {
        return scene.CreateTemplate(name).AddComponent<platform::AudioSource>(std::string("test-") + name);
    }

    // "default" and "red", complete, and "broken", without a win sprite; kept out of sight as in "Main".
    static SkinSelector& SkinTable(platform::Scene& scene) {
        Object& shop = scene.CreateObject("SkinTable");
        shop.SetActive(false);
        SkinSelector& selector = shop.AddComponent<SkinSelector>();
        struct Def {
            const char* name;
            platform::Color color;
            bool complete;
        };
        for (const Def& d : {Def{"default", {1, 1, 1, 1}, true}, Def{"red", {1, 0, 0, 1}, true},
                             Def{"broken", {0, 0, 1, 1}, false}}) {
            Skin& s = scene.CreateObject(d.name, &shop).AddComponent<Skin>();
            s.skinName = d.name;
            s.normal = TestSprite(std::string(d.name) + "-normal");
            s.dead = TestSprite(std::string(d.name) + "-dead");
            if (d.complete) s.win = TestSprite(std::string(d.name) + "-win");
            s.trailColor = Plain(d.color);
            s.particleSplash = Plain({d.color.r, d.color.g, d.color.b, 0.5f});
            selector.skins.push_back(&s);
        }
        return selector;
    }
};

}  // namespace ball_testing
