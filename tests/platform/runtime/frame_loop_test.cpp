/*
 * Checks how frame time turns into component calls, first on the fixed stepper alone, then on a
 * headless App driven one frame at a time. Recording components and a recording scene system are
 * placed in scenes registered by name, and what they noted during app.Frame is compared with the
 * expected calls. The recorders write through one file-level pointer, so it must point at a live
 * list before their scene plays. The final test follows a failed save from Preferences to the
 * notice the app shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/runtime/app.h"
#include "platform/runtime/fixed_stepper.h"
#include "platform/storage/preferences.h"
#include "support/scene_fixture.h"
#include "support/temp_dir.h"

namespace {

TEST(FixedStepperTest, PaysFrameTimeOutInFixedSteps) {
    struct Case {
        double frame;
        int frames;
        int expectedSteps;
    };
    // The expected count is total time over a 0.02 s step: 60 frames of 1/60 s make 1 s, so 50
    // steps, and 10 frames of 0.01 s make 0.1 s, so 5. The single 1 s frame is held to kMaxSteps
    // instead.
    for (Case c : {Case{1 / 60.0, 60, 50},
                   {1 / 50.0, 50, 50},
                   {1 / 30.0, 30, 50},
                   {0.04, 10, 20},
                   {0.01, 10, 5},
                   {1.0, 1, platform::FixedStepper::kMaxSteps},
                   {0, 10, 0}}) {
        // Time too short for a step stays in the stepper for later frames, so each case needs a
        // fresh one.
        platform::FixedStepper stepper;
        int steps = 0;
        for (int i = 0; i < c.frames; ++i) steps += stepper.Advance(c.frame);
        EXPECT_EQ(steps, c.expectedSteps) << "frames of " << c.frame << " s";
    }
}

// The time beyond the cap is dropped. Were it kept, the 0.02 s frame after the 2 s one would pay
// out more than its own single step.
TEST(FixedStepperTest, AHitchDoesNotCarryOver) {
    platform::FixedStepper stepper;
    EXPECT_EQ(stepper.Advance(2.0), platform::FixedStepper::kMaxSteps);
    EXPECT_EQ(stepper.Advance(0.02), 1);
}

// The recorders use this without a null check, so it is set before a scene holding them is loaded
// and cleared only once the recorder has been destroyed.
std::vector<std::string>* order = nullptr;

class PhaseRecorder : public platform::ComponentOf<PhaseRecorder> {
public:
    const char* TypeName() const override { return "PhaseRecorder"; }
    void OnStart() override { order->push_back("start"); }
    void OnFixedUpdate() override { order->push_back("fixed"); }
    void OnUpdate() override {
        order->push_back("frame");
        // The request only marks the load: the scene still gets its late phase this frame, and
        // "destroyed" comes after it.
        if (!loaded) GetScene().RequestLoad("Second");
        loaded = true;
    }
    void OnDestroy() override { order->push_back("destroyed"); }
    bool loaded = false;
};

class SystemRecorder : public platform::SceneSystem {
public:
    explicit SystemRecorder(platform::Scene&) {}
    void FixedStep(float) override { order->push_back("physics"); }
    void LateFrame(float) override { order->push_back("late"); }
};

TEST(AppTest, RunsThePhasesInOrderAndLoadsScenesAtTheEndOfTheFrame) {
    std::vector<std::string> calls;
    order = &calls;
    platform::SceneRegistry::Register("First", [](platform::Scene& s) {
        s.CreateObject("a").AddComponent<PhaseRecorder>();
        // Asking for the system is what adds it to the scene; the returned reference is not
        // needed.
        s.System<SystemRecorder>();
    });
    platform::SceneRegistry::Register("Second", [](platform::Scene& s) { s.CreateObject("b"); });
    platform::AppOptions options;
    options.headless = true;
    platform::App app(options);
    ASSERT_TRUE(app.LoadScene("First"));
    // Exactly one fixed step long, so "fixed" and "physics" are each expected once.
    app.Frame(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "fixed", "physics", "frame", "late", "destroyed"}));
    EXPECT_EQ(app.CurrentScene().Name(), "Second");
    // A name that was not registered fails the load and leaves the current scene in place.
    EXPECT_FALSE(app.LoadScene("Nowhere"));
    EXPECT_EQ(app.CurrentScene().Name(), "Second");
    order = nullptr;
}

// Reads the step its calls run in.
class StepReader : public platform::ComponentOf<StepReader> {
public:
    const char* TypeName() const override { return "StepReader"; }
    void OnFixedUpdate() override { fixed = DeltaTime(); }
    void OnUpdate() override { frame = DeltaTime(); }
    float fixed = 0, frame = 0;
};

// The played scene's components read its step by a shortcut; one of a scene the app does not play reads its
// own.
TEST(AppTest, ComponentsOfEachSceneReadTheirOwnScenesStep) {
    StepReader* played = nullptr;
    // The builder captures a local by reference, so this scene may be built only while the test
    // runs.
    platform::SceneRegistry::Register(
        "Played", [&](platform::Scene& s) { played = &s.CreateObject("a").AddComponent<StepReader>(); });
    platform::AppOptions options;
    options.headless = true;
    platform::App app(options);
    ASSERT_TRUE(app.LoadScene("Played"));
    testing_support::SceneFixture other("Other");
    StepReader* aside = nullptr;
    other.Build([&](platform::Scene& s) { aside = &s.CreateObject("b").AddComponent<StepReader>(); });
    // Every step length here differs from its counterpart in the other scene, so a component
    // reading the wrong clock shows up: 0.05 s fixed and 0.1 s frames here, 0.02 s frames in the
    // app.
    other.scene.Clock().fixedDeltaTime = 0.05f;
    app.Frame(0.02f);
    other.Frame(0.1f);
    EXPECT_FLOAT_EQ(played->fixed, app.CurrentScene().Clock().fixedDeltaTime);
    EXPECT_FLOAT_EQ(played->frame, 0.02f);
    EXPECT_FLOAT_EQ(aside->fixed, 0.05f);
    EXPECT_FLOAT_EQ(aside->frame, 0.1f);
    other.scene.Unload();
}

// A failed save reaches the player once, as a notice that goes after a few seconds; later failures of the
// same run do not bring it back.
TEST(AppTest, AFailedSaveShowsANoticeOnce) {
    testing_support::TempDir dir;
    auto& prefs = platform::Preferences::Instance();
    prefs.Open(dir.Path() + "/gone");
    platform::SceneRegistry::Register("Empty", [](platform::Scene&) {});
    platform::AppOptions options;
    options.headless = true;
    platform::App app(options);
    ASSERT_TRUE(app.LoadScene("Empty"));
    app.Frame(platform::App::kHeadlessFrame);
    EXPECT_EQ(app.PlayerNotice().Text(), "");
    EXPECT_FALSE(prefs.Flush());
    // The notice appears with the next frame after the failure, not from Flush itself.
    app.Frame(platform::App::kHeadlessFrame);
    EXPECT_EQ(app.PlayerNotice().Text(), "Progress could not be saved");
    // Six seconds of frames at 60 a second, enough for the notice to have gone.
    for (int i = 0; i < 60 * 6; ++i) app.Frame(platform::App::kHeadlessFrame);
    EXPECT_EQ(app.PlayerNotice().Text(), "");
    EXPECT_FALSE(prefs.Flush());
    app.Frame(platform::App::kHeadlessFrame);
    EXPECT_EQ(app.PlayerNotice().Text(), "");
    // The preferences are shared by the whole process, so they must not stay opened on this test's
    // folder.
    prefs.Reset();
}

}  // namespace
