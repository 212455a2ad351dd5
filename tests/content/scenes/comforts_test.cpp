/*
 * Plays the real Main scene headless and checks how pausing, keys, pad and comfort settings act on
 * it. A test brings the game to a known point, feeds the shared Input object or clicks buttons,
 * advances whole frames, and then reads the dump, the scene's objects or the services' counters.
 * Several tests play the game more than once and compare the runs, which works because each run
 * starts from an empty saved state, reset services and the same random seed. Input, pause,
 * settings and preferences outlive a single app, so the fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/ball/camera_controller.h"
#include "game/ball/player.h"
#include "game/common/comfort_settings.h"
#include "game_scene_fixture.h"
#include "platform/automation/dump.h"
#include "platform/core/pause.h"
#include "platform/core/random.h"
#include "platform/core/settings.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_query.h"

namespace {

using platform::Input;
using platform::Key;

// The gameplay scene with the player's comforts: pause, keys and pads, and the comfort settings.
class ComfortsTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        platform::Pause::Reset();
        Input::Instance().Reset();
        // Set before any scene opens and left alone by OpenToMenu, which resets preferences and
        // services but not settings, so the runs within a test share one policy. The test goes on
        // only if Set returns a false value.
        ASSERT_FALSE(platform::Settings::Instance().Set("tuning.policy", "medium"));
    }
    void TearDown() override {
        Input::Instance().Reset();
        platform::Pause::Reset();
        // The gentle flag is static and the reduced motion test ends with it switched on, so
        // without this line it would carry over into later tests in the same process.
        platform::ParticleSystem::SetGentle(false);
        platform::Settings::Instance().Reset();
        GameSceneTest::TearDown();
    }

    // A fresh run of "Main" from a fresh saved state and seed, up to the ball waiting in the menu.
    void OpenToMenu() {
        platform::Preferences::Instance().Reset();
        // A folder of its own for each run (".../1", ".../2"), so that nothing an earlier run of
        // the same test saved is read back.
        platform::Preferences::Instance().Open(data.Path() + "/" + std::to_string(++runs_));
        platform::Services::Reset();
        platform::Random::Seed(5);
        Open("Main");
        // Stops at the menu or after 300 frames, five seconds of play at 60 frames a second; the
        // assertion below tells the two apart. A fatal failure in a helper leaves only the helper,
        // and the calling test goes on.
        for (int i = 0; i < 300 && Ball()["state"] != "Menu"; ++i) Frames(1);
        ASSERT_EQ(Ball()["state"], "Menu");
    }
    // Builds a whole new dump at each call, so a value kept from it is a snapshot that later
    // frames do not change.
    [[nodiscard]] nlohmann::json Ball() const { return platform::BuildDump(*app)["ball"]; }
    [[nodiscard]] float BallX() const { return Ball()["position"][0].get<float>(); }
    // The dump without what counts frames and without the pause screen: the state of play itself.
    [[nodiscard]] nlohmann::json Play() const {
        nlohmann::json dump = platform::BuildDump(*app);
        dump.erase("frame");
        dump.erase("paused");
        auto& objects = dump["objects"];
        // Erasing from the array invalidates iterators, so the loop goes on from the one erase
        // returns and asks for end() afresh each time round.
        for (auto it = objects.begin(); it != objects.end();)
            it = (*it)["path"].get<std::string>().starts_with("Canvas/PauseScreen") ? objects.erase(it)
                                                                                    : it + 1;
        // The untagged total is dropped whole rather than corrected for the objects erased above.
        // Untagged objects outside the pause screen are still compared through the object list.
        dump["counts"].erase("Untagged");
        return dump;
    }
    // Starts the fall with a drag off the centre line.
    void StartFalling() {
        // The finger goes from x = 270 to 270 + 20 * 10 = 470 over ten frames and is lifted where
        // it stopped, so the release adds no movement. The 40 frames after that give the ball time
        // to leave its pad.
        Input::Instance().Press(0, {270, 480});
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            Input::Instance().Move(0, {270.0f + 20 * i, 480});
            Frames(1);
        }
        Input::Instance().Release(0, {470, 480});
        Frames(40);
        ASSERT_NE(Ball()["state"], "Bouncing") << "off the pad";
    }
    // Both the press and the release come before the frame, so this also relies on Input keeping a
    // press that is already over until the frame reads it.
    void Tap(Key key) {
        Input::Instance().SetKey(key, true);
        Input::Instance().SetKey(key, false);
        Frames(1);
    }

    // Counts on through a whole test, so that folder names do not repeat; code that opens its own
    // saved state must advance it too.
    int runs_ = 0;
};

TEST_F(ComfortsTest, FocusLossFreezesPlayAndResumingGoesOnAsIfThePauseNeverHappened) {
    // Returns the state of play after the same 60 played frames with or without a pause in
    // between, from the same seed, so the two results can be compared whole.
    const auto run = [&](bool pause) {
        OpenToMenu();
        StartFalling();
        if (pause) {
            const nlohmann::json before = Play();
            Input::Instance().SetWindowAway(true);
            Frames(90);
            EXPECT_EQ(Play(), before) << "physics, timers and animation stood still";
            EXPECT_TRUE(Scene().Find("Canvas/PauseScreen/Panel")->ActiveSelf());
            // The window coming back must not resume the game by itself; only the Escape below
            // does.
            Input::Instance().SetWindowAway(false);
            Frames(30);
            EXPECT_TRUE(app->IsPaused()) << "the pause screen waits for the player";
            EXPECT_EQ(Play(), before);
            Tap(Key::Escape);
            EXPECT_FALSE(app->IsPaused());
            EXPECT_FALSE(Scene().Find("Canvas/PauseScreen/Panel")->ActiveSelf());
            // Tap has already played one frame, the one that resumed the game, so 59 more make the
            // 60 of the other branch. Changing either number alone would make the runs differ.
            Frames(59);
        } else {
            Frames(60);
        }
        return Play();
    };
    const nlohmann::json unpaused = run(false);
    const nlohmann::json paused = run(true);
    // Shows that the ball had moved, so that equal dumps mean more than two balls at rest at the
    // origin.
    EXPECT_NE(unpaused["ball"]["position"], nlohmann::json::array({0, 0}));
    EXPECT_EQ(paused, unpaused);
}

// Behind a pause screen that comes up in Main's first frame (the window away at launch, or Escape at once)
// the level shows as it begins: the very objects a first frame played shows, and no end card.
TEST_F(ComfortsTest, APauseInMainsFirstFrameShowsTheLevelAsItBegins) {
    // Repeats the resets of OpenToMenu without its wait for the menu, since only the first frame
    // matters here.
    const auto shown = [&](bool away) {
        platform::Preferences::Instance().Reset();
        platform::Preferences::Instance().Open(data.Path() + "/" + std::to_string(++runs_));
        platform::Services::Reset();
        platform::Random::Seed(5);
        // Must come before Open, which itself plays the first frame.
        Input::Instance().SetWindowAway(away);
        Open("Main");
        EXPECT_EQ(app->IsPaused(), away);
        const nlohmann::json dump = platform::BuildDump(*app);
        std::vector<std::string> active;
        for (const auto& o : dump["objects"]) {
            const std::string path = o["path"];
            if (o["active"] && !path.starts_with("Canvas/PauseScreen")) active.push_back(path);
        }
        Input::Instance().SetWindowAway(false);
        return active;
    };
    // The paths are kept in dump order, so the comparison below asks for the same objects in the
    // same order.
    const std::vector<std::string> played = shown(false);
    const std::vector<std::string> paused = shown(true);
    EXPECT_EQ(paused, played);
    for (const char* card : {"Canvas/EndScreen/Panel/GameOverText", "Canvas/EndScreen/Panel/Card"})
        EXPECT_EQ(std::count(paused.begin(), paused.end(), card), 0) << card;
    // Two empty lists would also be equal; this makes sure the level's scenery is really there.
    EXPECT_GT(std::count_if(paused.begin(), paused.end(),
                            [](const std::string& p) { return p.find("Cloud") != std::string::npos; }),
              0)
        << "the sky's clouds are out";
}

TEST_F(ComfortsTest, ThePauseScreensButtonsResumeSwitchSoundAndGoBackToTheMenu) {
    OpenToMenu();
    StartFalling();
    Tap(Key::P);
    ASSERT_TRUE(app->IsPaused());
    // Presses and lifts a finger at the button's centre on the screen instead of calling Click(),
    // so finding the button under the pointer is tested as well. The button is looked up in the
    // current scene at each call, because MenuButton leads to a fresh one.
    const auto click = [&](const char* button) {
        platform::Object* o = Scene().Find(std::string("Canvas/PauseScreen/Panel/") + button);
        const auto at = platform::ScreenCenterOf(*o);
        ASSERT_TRUE(at);
        Input::Instance().Press(0, *at);
        Frames(1);
        Input::Instance().Release(0, *at);
        Frames(2);
    };
    click("SoundButton");
    EXPECT_EQ(platform::Preferences::Instance().GetInt("soundEnabled"), 0);
    EXPECT_EQ(
        Scene().Find("Canvas/PauseScreen/Panel/SoundButton/Label")->GetComponent<platform::Label>()->text,
        "Sound: Off");
    EXPECT_TRUE(app->IsPaused()) << "the sound switch leaves the game paused";
    click("ResumeButton");
    EXPECT_FALSE(app->IsPaused());

    // The game was resumed above, so it is paused again, this time from the pad, to bring back the
    // panel that holds MenuButton.
    Tap(Key::PadStart);
    click("MenuButton");
    EXPECT_FALSE(app->IsPaused());
    EXPECT_TRUE(Scene().Find("Canvas/Menu")->ActiveSelf()) << "a fresh Main, in its menu";
}

// The keys and the pad steer as a finger dragging at the same speed would, frame by frame and step by step.
TEST_F(ComfortsTest, AKeyHeldForSomeFramesMovesTheBallAsFarAsADragAtTheSameSpeed) {
    constexpr int kFrames = 20;
    OpenToMenu();
    const float pixelsPerFrame = platform::Screen::Viewport().width / 60.0f;  // one view width a second
    Input::Instance().Press(0, {200, 700});
    Frames(1);
    // Taken after the frame of the press, so that only the moves count. Twenty frames at a
    // sixtieth of the view's width each drag the finger across a third of the view.
    float x = BallX();
    for (int i = 1; i <= kFrames; ++i) {
        Input::Instance().Move(0, {200 + pixelsPerFrame * i, 700});
        Frames(1);
    }
    const float dragged = BallX() - x;
    // If the drag did not move the ball, every case below would expect about zero and prove
    // nothing.
    ASSERT_GT(dragged, 0.5f);

    struct Case {
        const char* name;
        std::function<void(bool)> hold;
        float share;  // of the drag's way
    };
    // A negative share means leftward. The stick's shares fit a dead zone of 0.25 with the rest
    // stretched over 0 to 1: -0.625 gives -(0.625 - 0.25) / 0.75 = -0.5, and 0.2 gives 0.
    for (const Case& c :
         {Case{"right arrow", [](bool on) { Input::Instance().SetKey(Key::Right, on); }, 1},
          {"d", [](bool on) { Input::Instance().SetKey(Key::D, on); }, 1},
          {"d-pad left", [](bool on) { Input::Instance().SetKey(Key::PadLeft, on); }, -1},
          {"stick at its rim", [](bool on) { Input::Instance().SetStick(on ? 1.0f : 0); }, 1},
          {"stick half way out of the dead zone",
           [](bool on) { Input::Instance().SetStick(on ? -0.625f : 0); }, -0.5f},
          {"stick inside the dead zone", [](bool on) { Input::Instance().SetStick(on ? 0.2f : 0); }, 0}}) {
        // Each case starts from a new run, and its one idle frame stands in for the drag's press
        // frame. The control is then held for exactly the 20 frames the drag lasted.
        OpenToMenu();
        Frames(1);
        x = BallX();
        c.hold(true);
        Frames(kFrames);
        c.hold(false);
        EXPECT_NEAR(BallX() - x, dragged * c.share, 1e-4) << c.name;
    }

    // A key and a finger in the same frames add up, as two fingers do: against each other, they cancel.
    OpenToMenu();
    Input::Instance().Press(0, {400, 700});
    Frames(1);
    x = BallX();
    Input::Instance().SetKey(Key::Right, true);
    for (int i = 1; i <= kFrames; ++i) {
        Input::Instance().Move(0, {400 - pixelsPerFrame * i, 700});
        Frames(1);
    }
    EXPECT_NEAR(BallX(), x, 1e-4);
}

TEST_F(ComfortsTest, EnterPressesTheEndButtonOnlyOnceItIsShown) {
    OpenToMenu();
    Tap(Key::Enter);
    Frames(1);
    EXPECT_EQ(platform::Services::Local().tuning.Dump()["asked"], 1) << "no end button yet: no new run";
    Scene().FindComponent<Player>()->Die();
    platform::Object* button = Scene().Find("Canvas/EndScreen/Panel/NextLevelButton");
    // Waits up to ten seconds. ActiveInHierarchy also needs the button's parents to be shown,
    // which its own active flag would not tell.
    for (int i = 0; i < 600 && !button->ActiveInHierarchy(); ++i) Frames(1);
    ASSERT_TRUE(button->ActiveInHierarchy());
    Tap(Key::PadA);
    Frames(1);
    // Found again by its path, because the pointer from before the press may belong to objects the
    // new run has replaced.
    EXPECT_FALSE(Scene().Find("Canvas/EndScreen/Panel/NextLevelButton")->ActiveInHierarchy());
    EXPECT_EQ(platform::Services::Local().tuning.Dump()["asked"], 2) << "a new run asks how hard again";
}

TEST_F(ComfortsTest, TheComfortKeysAreSavedWithTheirDefaultsBesideTheGamesKeys) {
    OpenToMenu();
    const auto& prefs = platform::Preferences::Instance();
    // The fallback of -1 differs from every value expected here, so a key that was not saved fails
    // the check instead of passing by its default.
    EXPECT_EQ(prefs.GetInt(comfort_keys::kVibrationEnabled, -1), 1);
    EXPECT_EQ(prefs.GetInt(comfort_keys::kReducedMotion, -1), 0);
    EXPECT_EQ(prefs.GetInt(comfort_keys::kLargeText, -1), 0);
    EXPECT_EQ(prefs.GetInt("currentLevel", -1), 1) << "the game's keys are as they were";
}

// The three switches read at one size, on or off: a press changes the word, not the size of the text; large
// text makes them all larger, and even then every word of every switch keeps clear of its button's ends.
TEST_F(ComfortsTest, TheSettingsSwitchesReadAtOneSizeOnOrOff) {
    OpenToMenu();
    Scene().Find("Canvas/Menu/SettingsButton")->GetComponent<platform::Button>()->Click();
    Frames(1);
    const char* switches[] = {"VibrationButton", "ReducedMotionButton", "LargeTextButton"};
    // The presses after each look, so that each switch shows both its words, in normal and in large text.
    const struct {
        // Says which size the earlier presses have already led to; the look does not set it. Over
        // the four looks vibration reads on, off, off, on, reduced motion off, on, on, off, and
        // large text off, off, on, on, its single press coming after the second look.
        bool large;
        std::vector<int> presses;
    } looks[] = {{false, {0, 1}}, {false, {2}}, {true, {0, 1}}, {true, {}}};
    // Indexed by the look's large flag: [0] for normal and [1] for large text, with six heights in
    // each, three switches over two looks.
    std::vector<float> heights[2];
    for (const auto& look : looks) {
        for (const char* name : switches) {
            platform::Object* button = Scene().Find(std::string("Canvas/Menu/Settings/") + name);
            const auto* label = button->Child("Label")->GetComponent<platform::Label>();
            heights[look.large].push_back(label->TextSize().y);
            const float width = button->GetComponent<platform::RectTransform>()->Width();
            // The text must leave a tenth of the width free: on a button 400 wide it may take 360
            // at most, which is 20 at each end when centred.
            EXPECT_GE(width - label->TextSize().x, width * 0.1f)
                << label->text << (look.large ? " in large text" : "")
                << ": a twentieth of the button each end";
        }
        for (int i : look.presses)
            Scene()
                .Find(std::string("Canvas/Menu/Settings/") + switches[i])
                ->GetComponent<platform::Button>()
                ->Click();
        // Lets the presses take effect before the next look measures the labels.
        Frames(1);
    }
    for (const auto& sized : heights)
        for (float height : sized) EXPECT_EQ(height, sized[0]) << "one size, on or off";
    EXPECT_GE(heights[1][0], heights[0][0] * 1.2f) << "the switches' words grow with large text";
}

TEST_F(ComfortsTest, ReducedMotionKeepsTheCameraStillAndTheEffectsGentle) {
    for (bool reduced : {false, true}) {
        OpenToMenu();
        // Has to follow OpenToMenu, which resets the saved preferences.
        ComfortSettings::SetReducedMotion(reduced);
        EXPECT_EQ(platform::ParticleSystem::IsGentle(), reduced);
        auto* camera = platform::Camera::Main(Scene());
        auto* controller = camera->GetObject().GetComponent<CameraController>();
        controller->ShakeCamera(1, 0.5f);
        Frames(3);
        // Both position and rotation must be at rest, so a shake that shows in either one counts
        // as movement.
        const bool still = camera->GetObject().Position() == controller->OriginalPosition() &&
                           camera->GetObject().Rotation() == 0;
        EXPECT_EQ(still, reduced) << "camera shake, reduced motion " << reduced;

        Scene().FindComponent<Player>()->Die();
        Frames(3);
        // The beat at the ball's death shows in the camera's draw offset, not in the position
        // checked above, so it needs its own check.
        EXPECT_EQ(camera->drawOffset == platform::Vec2{}, reduced)
            << "death beat, reduced motion " << reduced;
    }
}

TEST_F(ComfortsTest, WithVibrationOffTheHapticsServiceDropsEveryPulse) {
    // Set once for both runs, since OpenToMenu leaves settings alone; TearDown clears it.
    ASSERT_FALSE(platform::Settings::Instance().Set("haptics.supported", "true"));
    for (bool vibration : {true, false}) {
        OpenToMenu();
        ComfortSettings::SetVibrationEnabled(vibration);
        Scene().FindComponent<Player>()->Bounce(-30);
        Scene().FindComponent<Player>()->Die();
        Frames(3);
        const auto& haptics = platform::Services::Local().haptics;
        // Checking both counters shows that with vibration off the pulses were still asked for and
        // then dropped by the service, not merely left unsent. The counts belong to this run alone
        // because OpenToMenu resets the services.
        EXPECT_EQ(haptics.Pulses() > 0, vibration) << "vibration " << vibration;
        EXPECT_EQ(haptics.Muted() > 0, !vibration) << "vibration " << vibration;
    }
}

}  // namespace
