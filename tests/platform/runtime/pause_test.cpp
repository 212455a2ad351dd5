/*
 * Checks what stops and what goes on while the game is paused, by running a headless App over a
 * scene with a counting component and a counting system. A pause comes from the window going away,
 * from the pause keys, or from Pause being held; the tests set these through the process-wide
 * Input and Pause, run frames, and compare the counts. Because that state outlives an App, the
 * fixture resets it before and after each test. A probe marked as a pause screen must be marked
 * before its first frame, since it tells the scene so when it starts.
 */
#include "platform/core/pause.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/core/task.h"
#include "platform/input/input.h"
#include "platform/runtime/app.h"
#include "platform/services/services.h"
#include "support/null_ads_listener.h"

namespace {

// Counts what the frame loop does to it; a pause screen holds the pause once it is shown.
class PauseProbe : public platform::ComponentOf<PauseProbe> {
public:
    const char* TypeName() const override { return "PauseProbe"; }
    void OnStart() override {
        GetScene().StartTask(*this, Tick());
        GetScene().StartTask(*this, CountFrames());
        // Read once, at the start: changing isPauseScreen after the first frame no longer changes
        // what the scene was told.
        GetScene().SetPauseScreen(isPauseScreen);
    }
    void OnFixedUpdate() override { ++fixedSteps; }
    void OnUpdate() override { ++frames; }
    void OnPause(bool paused) override {
        pauses.push_back(paused);
        // Holding the pause makes it last after its first cause is gone: when the window comes
        // back, the game stays paused until the hold is released.
        if (paused && isPauseScreen) platform::Pause::SetHeld(true);
    }
    // Waits in game time, so its count stands still during a pause however many frames run.
    platform::Task Tick() {
        for (;;) {
            co_await platform::WaitSeconds{0.1f};
            ++ticks;
        }
    }
    // Resumes by frames rather than by time, so it also counts a frame played in no time, which
    // Tick does not.
    platform::Task CountFrames() {
        for (;;) {
            co_await platform::NextFrame{};
            ++taskFrames;
        }
    }
    bool isPauseScreen = false;
    int taskFrames = 0;
    int fixedSteps = 0;
    int frames = 0;
    int ticks = 0;
    std::vector<bool> pauses;
};

// Tells played frames from paused ones: a paused frame reaches PausedFrame and leaves LateFrame
// uncalled.
class PausedFrameCounter : public platform::SceneSystem {
public:
    explicit PausedFrameCounter(platform::Scene&) {}
    void LateFrame(float) override { ++lateFrames; }
    void PausedFrame() override { ++pausedFrames; }
    int lateFrames = 0;
    int pausedFrames = 0;
};

class PauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Pause::Reset();
        platform::Input::Instance().Reset();
        platform::SceneRegistry::Register("PauseProbe", [](platform::Scene& s) {
            s.CreateObject("probe").AddComponent<PauseProbe>();
            s.System<PausedFrameCounter>();
        });
        options_.headless = true;
    }
    void TearDown() override {
        platform::Services::Reset();  // no listener of a test outlives it
        platform::Pause::Reset();
        platform::Input::Instance().Reset();
        platform::AudioListener::SetHeld(false);
    }
    // Looked up anew at each call, since loading a scene replaces the probe. The PauseProbe scene
    // must be the current one, as the result is dereferenced unchecked.
    PauseProbe& Probe(platform::App& app) { return *app.CurrentScene().FindComponent<PauseProbe>(); }
    PausedFrameCounter& Counter(platform::App& app) {
        return app.CurrentScene().System<PausedFrameCounter>();
    }
    // Each frame is 1/60 s, so 30 of them are half a second.
    static void Frames(platform::App& app, int n) {
        for (int i = 0; i < n; ++i) app.Frame(platform::App::kHeadlessFrame);
    }

    platform::AppOptions options_;
};

TEST_F(PauseTest, AWindowAwayFreezesPlayAndTheFrameThatResumesIsAnOrdinaryOne) {
    platform::App app(options_);
    ASSERT_TRUE(app.LoadScene("PauseProbe"));
    Frames(app, 30);
    PauseProbe& probe = Probe(app);
    // A copy, to hold the counts as they stood before the pause while the reference follows the
    // live probe.
    const PauseProbe before = probe;
    const double time = app.Time();

    platform::Input::Instance().SetWindowAway(true);
    Frames(app, 100);
    EXPECT_TRUE(app.IsPaused());
    EXPECT_TRUE(platform::AudioListener::IsQuiet());
    EXPECT_EQ(probe.fixedSteps, before.fixedSteps);
    EXPECT_EQ(probe.frames, before.frames);
    EXPECT_EQ(probe.ticks, before.ticks) << "timed tasks wait in game time";
    EXPECT_EQ(Counter(app).lateFrames, 30) << "no animation while paused";
    EXPECT_EQ(Counter(app).pausedFrames, 100);
    EXPECT_EQ(app.Time(), time);
    // Run time, unlike game time, counts the paused frames too: 30 played and 100 paused make 130.
    EXPECT_NEAR(app.RunTime(), 130 / 60.0, 1e-6);

    platform::Input::Instance().SetWindowAway(false);
    app.Frame(3.0f);  // the wall clock ran on while the window was away
    EXPECT_FALSE(app.IsPaused());
    EXPECT_FALSE(platform::AudioListener::IsQuiet());
    // The 3 s handed in are not played: the resuming frame advances the game by one ordinary 1/60
    // s. That is shorter than a 0.02 s step, hence at most one fixed step.
    EXPECT_NEAR(app.Time() - time, platform::App::kHeadlessFrame, 1e-6);
    EXPECT_LE(app.FixedStepsLastFrame(), 1);
    // OnPause is told of changes, not of frames: 100 paused frames bring a single true.
    EXPECT_EQ(probe.pauses, (std::vector<bool>{true, false}));
}

TEST_F(PauseTest, AnAdvertsCountdownWaitsWhileTheGameIsPaused) {
    testing_support::NullAdsListener listener;
    platform::Services::Reset();
    platform::App app(options_);
    ASSERT_TRUE(app.LoadScene("PauseProbe"));
    platform::Services::Ads().AddListener(listener);
    platform::Services::Ads().Initialize("test", true);
    // A second and a half, in which the advert has to become ready to show.
    Frames(app, 90);
    ASSERT_TRUE(platform::Services::Ads().IsReady("SecondChance"));
    platform::Services::Ads().Show("SecondChance", listener);
    Frames(app, 30);
    const auto countdown = [] { return platform::Services::Local().ads.Dump()["secondsLeft"].get<double>(); };
    const double left = countdown();
    // Without a running countdown, the comparison after the pause would hold for an advert that
    // had already ended.
    ASSERT_GT(left, 0) << "the advert shows";
    platform::Input::Instance().SetWindowAway(true);
    Frames(app, 120);
    // Exactly equal: two seconds of paused frames take nothing off the countdown.
    EXPECT_EQ(countdown(), left);
    platform::Input::Instance().SetWindowAway(false);
    Frames(app, 30);
    EXPECT_LT(countdown(), left);
}

// Only a scene that shows a pause screen is paused by the keys; the window going away pauses any.
TEST_F(PauseTest, ThePauseKeysToggleAPauseScreenWhichKeepsThePauseWhenTheWindowComesBack) {
    struct Case {
        bool pauseScreen;
        bool pausedAfterReturn;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        platform::Pause::Reset();
        platform::App app(options_);
        ASSERT_TRUE(app.LoadScene("PauseProbe"));
        // Set between loading and the first frame, because OnStart passes it on to the scene.
        Probe(app).isPauseScreen = c.pauseScreen;
        Frames(app, 2);
        platform::Input::Instance().SetWindowAway(true);
        Frames(app, 2);
        platform::Input::Instance().SetWindowAway(false);
        Frames(app, 2);
        EXPECT_EQ(app.IsPaused(), c.pausedAfterReturn) << "pause screen " << c.pauseScreen;

        // With a pause screen the game is still paused here, so Escape resumes it, P pauses it
        // again and PadStart resumes it. Without one, it stays unpaused through all three.
        for (platform::Key key : {platform::Key::Escape, platform::Key::P, platform::Key::PadStart}) {
            const bool was = app.IsPaused();
            // Down and up before the frame sees it: a quick tap still counts, once.
            platform::Input::Instance().SetKey(key, true);
            platform::Input::Instance().SetKey(key, false);
            Frames(app, 3);
            EXPECT_EQ(app.IsPaused(), c.pauseScreen ? !was : was) << platform::KeyName(key);
        }
    }
}

// Paused before a frame of play, the scene first plays that frame in no time, so it shows as it begins and
// its pause screen answers; after the pause play goes on as from a second frame: one more frame of calls
// than a scene never paused, and not a moment more of game time.
TEST_F(PauseTest, APauseInTheFirstFramePlaysThatFrameInNoTimeFirst) {
    // Returns a copy of the probe, since the app and its scene end with the call. The load is
    // checked with EXPECT because gtest's ASSERT cannot be used in a function that returns a
    // value.
    const auto run = [&](int pausedFrames) {
        platform::Pause::Reset();
        platform::App app(options_);
        EXPECT_TRUE(app.LoadScene("PauseProbe"));
        Probe(app).isPauseScreen = true;
        platform::Input::Instance().SetWindowAway(pausedFrames > 0);
        Frames(app, pausedFrames);
        if (pausedFrames > 0) {
            EXPECT_TRUE(Probe(app).IsStarted());
            // Several paused frames have run, yet only the first was played; the rest add no
            // calls.
            EXPECT_EQ(Probe(app).frames, 1);
            EXPECT_EQ(Counter(app).lateFrames, 1) << "its animation stands at its start";
            EXPECT_EQ(app.Time(), 0);
        }
        platform::Input::Instance().SetWindowAway(false);
        // The window's return is not enough, as the probe has held the pause from OnPause.
        if (pausedFrames > 0) platform::Pause::SetHeld(false);  // the player resumes
        Frames(app, 40);
        return Probe(app);
    };
    const PauseProbe unpaused = run(0);
    const PauseProbe paused = run(5);
    EXPECT_EQ(paused.pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(paused.fixedSteps, unpaused.fixedSteps);
    EXPECT_EQ(paused.ticks, unpaused.ticks);
    // Both runs play 40 frames after this point of resuming; the paused one has its opening frame
    // besides, so 41 against 40. Fixed steps and ticks match because that extra frame took no
    // time.
    EXPECT_EQ(paused.frames, unpaused.frames + 1);
    EXPECT_EQ(paused.taskFrames, unpaused.taskFrames + 1);
    EXPECT_GT(unpaused.taskFrames, 0);
}

TEST_F(PauseTest, LoadingASceneLetsGoOfThePlayersPauseButNotOfAWindowAway) {
    platform::App app(options_);
    ASSERT_TRUE(app.LoadScene("PauseProbe"));
    platform::Pause::SetHeld(true);
    Frames(app, 2);
    ASSERT_TRUE(app.IsPaused());
    // Requested while paused, the load is still carried out, and the held pause goes with the old
    // scene.
    app.CurrentScene().RequestLoad("PauseProbe");
    Frames(app, 2);
    EXPECT_FALSE(app.IsPaused());
    EXPECT_GT(Probe(app).frames, 0);

    platform::Input::Instance().SetWindowAway(true);
    Frames(app, 1);
    // The window is still away, so the new scene starts out paused: of the two frames that follow,
    // the first is played in no time and the second is a paused one.
    ASSERT_TRUE(app.LoadScene("PauseProbe"));
    Frames(app, 2);
    EXPECT_TRUE(app.IsPaused());
    EXPECT_EQ(Probe(app).frames, 1) << "its first frame, in no time";
    EXPECT_EQ(Probe(app).fixedSteps, 0);
}

}  // namespace
