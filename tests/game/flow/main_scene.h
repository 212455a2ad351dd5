// A gameplay scene built by hand for the game controller's tests: Main and LevelGeneration on one object, a
// ready ball (weightless, so it stays where a test puts it), the main camera with its controller, the labels,
// buttons, bar, star counter and menu, the two sounds and the confetti template. The preferences store is
// bound to a fresh folder so a test can tell whether it was flushed.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/ball/camera_controller.h"
#include "game/ball/player.h"
#include "game/ball/skin_controller.h"
#include "game/flow/main.h"
#include "game/levelgen/level_generation.h"
#include "game/pieces/coin.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/scene.h"
#include "platform/core/settings.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "support/scene_fixture.h"
#include "support/temp_dir.h"
#include "support/tier_folder.h"

namespace testing_support {

// The ball states the controller reads, and the parameters that lead between them.
inline std::shared_ptr<const platform::AnimatorController> TestBallGraph() {
    // "Menu" is entered only through LevelGenerated, so a ball whose level is never built stays in
    // "LevelGeneration". No transition leads from "Menu" to "NormalFalling" or into "Win"; a test
    // that needs such a state calls Play on the animator.
    platform::AnimatorBuilder b("TestBall");
    b.Bool("LevelGenerated")
        .Bool("Win")
        .Trigger("Die")
        .Trigger("Restart")
        .Trigger("Bounce")
        .Trigger("Invincible");
    // Bounce, Invincible and this trigger are declared but lead nowhere in this graph.
    b.Trigger("PowerUpFireBegin");
    for (const char* state : {"LevelGeneration", "Menu", "NormalFalling", "Death", "Win"})
        b.State(state, 1, true);
    b.Transition("LevelGeneration", "Menu").IfBool("LevelGenerated");
    // Die works from any state but cannot re-enter "Death", so a second Die does not start that
    // state again.
    b.AnyStateTransition("Death").IfTrigger("Die").CanTransitionToSelf(false);
    // Restart is used up only in "Death"; a revival test therefore has to put the ball there
    // first.
    b.Transition("Death", "NormalFalling").IfTrigger("Restart");
    return b.Build();
}

// One state and one flag: the graph never reacts to IsAnimated, it only holds the value for
// ButtonAnimated to read.
inline std::shared_ptr<const platform::AnimatorController> TestButtonGraph() {
    platform::AnimatorBuilder b("TestButton");
    b.Bool("IsAnimated");
    b.State("Still", 1, true);
    return b.Build();
}

// No transition uses these triggers, so once set they stay set and a test can still see them with
// IsTriggerSet.
inline std::shared_ptr<const platform::AnimatorController> TestCounterGraph() {
    platform::AnimatorBuilder b("TestCounter");
    b.Trigger("AddStars").Trigger("ShowStarCounter").Trigger("BounceStarCounter");
    b.State("Idle", 1, true);
    return b.Build();
}

// A test runs in three stages: SetUp prepares the stores, the test body adds its own preferences
// and settings, and Load builds the scene that reads them. Values that the set-up of Main reads
// must be saved before Load. For several cases in one test, unload the scene and call Load again.
class MainScene : public ::testing::Test {
protected:
    // Half the height of the view. The confetti test works out the screen edges from it, so both
    // follow when it changes.
    static constexpr float kCameraSize = 5;

    void SetUp() override {
        platform::Preferences::Instance().Reset();
        platform::Preferences::Instance().Open(data_.Path());
        platform::Services::Reset();
        platform::Audio::ResetCounts();
        // 441 samples at 44100 per second make 10 ms of silence, enough for a clip that can be
        // played and counted.
        const std::array<float, 441> silence{};
        platform::AudioClip::Register("test-cannon", silence, 44100);
        platform::AudioClip::Register("test-horn", silence, 44100);
        // Set gives a false result when it succeeds. With this policy the tuning question is asked
        // but gets no answer, so no level is built and the ball waits in "LevelGeneration". Tests
        // that need a level switch the policy to "easy" before Load.
        ASSERT_FALSE(platform::Settings::Instance().Set("tuning.policy", "offline"));
        // The one tier record the tests start with. Its four steps are what the tier lookup test
        // expects for levels 1 and 2.
        LevelTierDataSet tier;
        tier.levelSteps = 4;
        tier.levelStepSize = 2;
        tier.brickNo = 1;
        tier.brickStandard = 1;
        tiers_.Write(tier);
    }
    void TearDown() override {
        // The scene goes first, while the preferences, services and settings its components were
        // built with are still in place.
        fixture_.scene.Unload();
        platform::Preferences::Instance().Reset();
        platform::Services::Reset();
        platform::Settings::Instance().Reset();
    }

    // Builds the scene, which runs the set-up, and plays its first frame.
    void Load() {
        // BuildScene overwrites the raw pointers below on each build, so a pointer copied out of
        // an earlier scene must not be used after a reload.
        fixture_.Build([&](platform::Scene& scene) { BuildScene(scene); });
        fixture_.Frame();
    }

    // The saved values as prefs.json holds them (empty when never flushed).
    [[nodiscard]] nlohmann::json Flushed() const {
        // Reads the file and not the store in memory, which is how a value that was only written
        // can be told from one that was flushed.
        std::ifstream file(platform::Preferences::Instance().FilePath());
        // With no file the result is an empty object, so value(key, 0) gives 0 instead of
        // throwing.
        return file ? nlohmann::json::parse(file) : nlohmann::json::object();
    }
    // Looks at the object's own flag only; an inactive parent would not make this false.
    [[nodiscard]] static bool Shown(const platform::Component* c) { return c->GetObject().ActiveSelf(); }
    [[nodiscard]] platform::Label& ButtonLabel() const {
        // The label sits on the button's child "Text", not on the button itself. Only the
        // next-level button is built with one.
        return *main_->nextLevelButton->GetObject().GetComponentInChildren<platform::Label>();
    }
    [[nodiscard]] bool ButtonAnimated() const {
        return main_->nextLevelButton->GetObject().GetComponent<platform::Animator>()->GetBool("IsAnimated");
    }
    // The bar fills by horizontal scale: 0 is empty and 1 is full.
    [[nodiscard]] float Bar() const { return main_->currentProgressBar->GetObject().LocalScale().x; }
    // Confetti copies in play, oldest first.
    [[nodiscard]] std::vector<platform::Object*> Confetti() const {
        // The template is called "Confetti" too, but it is not among the scene's roots, so only
        // the copies made from it are counted.
        std::vector<platform::Object*> found;
        for (platform::Object* o : fixture_.scene.Roots())
            if (o->Name() == "Confetti") found.push_back(o);
        return found;
    }

    // Members are destroyed in reverse order, so the fixture with its scene goes before the tier
    // folder and the data folder it may still be using.
    TempDir data_;
    testing_support::TierFolder tiers_;
    SceneFixture fixture_;
    // These pointers own nothing. They are null until Load fills them and dangle once the scene is
    // unloaded.
    Main* main_ = nullptr;
    LevelGeneration* generation_ = nullptr;
    platform::Object* ball_ = nullptr;
    platform::Animator* ballAnim_ = nullptr;
    CameraController* cameraController_ = nullptr;
    platform::Object* confettiTemplate_ = nullptr;
    platform::Object* finishTemplate_ = nullptr;
    // The scene's own cannon, kept so that a test can check that Main has swapped its link for a
    // copy.
    platform::AudioSource* cannonOriginal_ = nullptr;
    // Drawn as one unit a side: a finish line placed at -20 has its top at -19.5, and the progress
    // bar figures rest on that.
    const platform::Sprite square_ =
        platform::SpriteRegistry::Register("main-test-square", platform::Bitmap(100, 100));

private:
    platform::Label& AddLabel(platform::Scene& scene, const char* name, platform::Object* parent) {
        return scene.CreateObject(name, parent).AddComponent<platform::Label>();
    }
    platform::Button& AddButton(platform::Scene& scene, const char* name, platform::Object* parent) {
        return scene.CreateObject(name, parent).AddComponent<platform::Button>();
    }

    // The order matters. The ball and the camera store main_, and the camera stores ball_, so both
    // must exist before they are linked; a swapped call would store a null pointer.
    void BuildScene(platform::Scene& scene) {
        platform::Object& game = scene.CreateObject("Game");
        main_ = &game.AddComponent<Main>();
        generation_ = &game.AddComponent<LevelGeneration>();
        BuildBall(scene);
        BuildCamera(scene);
        BuildUi(scene);
        BuildTemplatesAndSounds(scene);
    }

    void BuildBall(platform::Scene& scene) {
        ball_ = &scene.CreateObject("Ball");
        ball_->SetTag("Player");
        ball_->AddComponent<platform::Rigidbody>().SetGravityScale(0);
        ball_->AddComponent<platform::BoxCollider>();
        ball_->AddComponent<platform::SpriteRenderer>(square_);
        ballAnim_ = &ball_->AddComponent<platform::Animator>(TestBallGraph());
        ball_->AddComponent<SkinController>();
        ball_->AddComponent<Player>().main = main_;
        // A child of the ball with its own renderer, so the drawn sprite can turn without turning
        // the collider.
        platform::Object& drawn = scene.CreateObject("PlayerSprite", ball_);
        drawn.AddComponent<platform::SpriteRenderer>(square_);
        main_->player = ball_;
    }

    void BuildCamera(platform::Scene& scene) {
        platform::Object& cam = scene.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        // Ten units back from the plane z = 0 on which the ball moves.
        cam.SetPosition({0, 0, -10});
        cam.AddComponent<platform::Camera>().orthographicSize = kCameraSize;
        cameraController_ = &cam.AddComponent<CameraController>();
        cameraController_->player = ball_;
        cameraController_->main = main_;
    }

    void BuildUi(platform::Scene& scene) {
        platform::Object& canvas = scene.CreateObject("Canvas");
        main_->canvas = &canvas.AddComponent<platform::Canvas>();
        main_->scoreText = &AddLabel(scene, "Score", &canvas);
        main_->bestScoreText = &AddLabel(scene, "BestScore", &canvas);
        main_->levelCompleteText = &AddLabel(scene, "LevelComplete", &canvas);
        main_->currentLevelNumber = &AddLabel(scene, "CurrentLevel", &canvas);
        main_->nextLevelNumber = &AddLabel(scene, "NextLevel", &canvas);
        main_->currentProgressBar =
            &scene.CreateObject("ProgressBar", &canvas).AddComponent<platform::Image>();
        platform::Button& next = AddButton(scene, "NextLevelButton", &canvas);
        // ButtonAnimated and ButtonLabel dereference this animator and the "Text" label below
        // without a null check, so the next-level button needs both.
        next.GetObject().AddComponent<platform::Animator>(TestButtonGraph());
        AddLabel(scene, "Text", &next.GetObject());
        main_->nextLevelButton = &next;
        main_->getExtraStarsButton = &AddButton(scene, "GetExtraStarsButton", &canvas);
        main_->secondChanceButton = &AddButton(scene, "SecondChanceButton", &canvas);
        platform::Object& counter = scene.CreateObject("StarCounter", &canvas);
        // The animator that the completion test reads through the counter's CMP_Anim.
        counter.AddComponent<platform::Animator>(TestCounterGraph());
        Stars& stars = counter.AddComponent<Stars>();
        stars.numStarsText = &AddLabel(scene, "Text", &counter);
        main_->stars = &stars;
        platform::Object& menu = scene.CreateObject("Menu", &canvas);
        main_->menu = &menu.AddComponent<Menu>();
        scene.CreateObject("LoadingAnimation", &menu);
        // Starts hidden, while "LoadingAnimation" above starts visible and is hidden once the
        // level is ready.
        scene.CreateObject("Tutorial", &menu).SetActive(false);
    }

    void BuildTemplatesAndSounds(platform::Scene& scene) {
        confettiTemplate_ = &scene.CreateTemplate("Confetti");
        confettiTemplate_->AddComponent<platform::ParticleSystem>();
        main_->PREFAB_PS_CONFETTI = confettiTemplate_;
        finishTemplate_ = &scene.CreateTemplate("FinishLine");
        finishTemplate_->SetTag("LEVEL COMPLETE");
        // The finish line has no collider; this renderer is what gives it a size, and with it a
        // top edge.
        finishTemplate_->AddComponent<platform::SpriteRenderer>(square_);
        // Main holds the template here until a level is built, when the placed finish line takes
        // over the link. A test without a level has to place one itself.
        main_->levelComplete = finishTemplate_;
        platform::Object& brick = scene.CreateTemplate("Brick");
        brick.SetTag("Brick");
        brick.AddComponent<platform::SpriteRenderer>(square_);
        brick.AddComponent<platform::BoxCollider>();
        generation_->PREFAB_BRICK = &brick;
        platform::Object& star = scene.CreateTemplate("Star");
        star.AddComponent<platform::SpriteRenderer>(square_);
        // A trigger, so the ball passes through a star, whereas the brick above is solid.
        star.AddComponent<platform::BoxCollider>().SetTrigger(true);
        star.AddComponent<Coin>();
        generation_->PREFAB_COIN = &star;
        // Both popup templates are bare objects without a label; the tests on this scene read the
        // score and not the popup text.
        main_->PREFAB_SCORE_INCREASED_TEXT = &scene.CreateTemplate("ScorePopup");
        main_->PREFAB_SCORE_INCREASED_CONSECUTIVELY_TEXT = &scene.CreateTemplate("PraisePopup");
        cannonOriginal_ = &scene.CreateObject("Cannon").AddComponent<platform::AudioSource>("test-cannon");
        main_->cannon = cannonOriginal_;
        main_->partyHorn = &scene.CreateObject("PartyHorn").AddComponent<platform::AudioSource>("test-horn");
    }
};

}  // namespace testing_support
