/*
 * Checks the script format from both ends: ParseScript turning JSON text into set-up values and
 * typed steps, and a Recorder writing live input out as such text. The recorder test drives a
 * headless App, hands each finished frame to AfterFrame and reads the file back through
 * ParseScript, so the output is judged by what the parser makes of it. Input is one shared
 * instance, which is why that test resets it at the end.
 */
#include "platform/automation/recorder.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/automation/script.h"
#include "platform/core/scene_registry.h"
#include "platform/storage/files.h"
#include "support/temp_dir.h"

namespace {

using platform::ParseScript;

TEST(RecordingScriptTest, ReadsTheInputStepsAndTheSetUpAtTheStart) {
    const auto script = ParseScript(R"([
        {"seed": 42}, {"settings": {"ads.result": "skipped"}}, {"prefs": {"currentLevel": 3}},
        {"key": "down", "name": "pad-left"}, {"stick": -0.5}, {"focus": "lost"}, {"type": "7"},
        {"edit": "backspace"}])");
    ASSERT_EQ(script.error, "");
    EXPECT_EQ(script.seed, 42u);
    EXPECT_EQ(script.settings, (nlohmann::json{{"ads.result", "skipped"}}));
    EXPECT_EQ(script.prefs, (nlohmann::json{{"currentLevel", 3}}));
    // Eight entries give five steps: seed, settings and prefs go into fields of their own, so the
    // key entry, fourth in the text, has index 0.
    ASSERT_EQ(script.steps.size(), 5u);
    EXPECT_EQ(std::get<platform::step::Key>(script.steps[0]).key, platform::Key::PadLeft);
    EXPECT_EQ(std::get<platform::step::Stick>(script.steps[1]).x, -0.5f);
    EXPECT_TRUE(std::get<platform::step::Focus>(script.steps[2]).lost);
    EXPECT_EQ(std::get<platform::step::Edit>(script.steps[4]).key, platform::EditKey::Backspace);
}

TEST(RecordingScriptTest, BadInputAndSetUpStepsNameTheStepAndTheProblem) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (Case c : {Case{R"([{"key": "down", "name": "q"}])", "\"q\" is not a key"},
                   {R"([{"key": "press", "name": "left"}])", "down or up"},
                   {R"([{"stick": 2}])", "from -1 to 1"},
                   {R"([{"focus": "away"}])", "lost or gained"},
                   {R"([{"edit": "tab"}])", "backspace or enter"},
                   {R"([{"seed": -4}])", "step 1: \"seed\" must be a whole number"},
                   {R"([{"prefs": [1]}])", "\"prefs\" must be an object"},
                   {R"([{"frames": 1}, {"seed": 4}])",
                    "step 2: the set-up steps (seed, settings, prefs) come before"}}) {
        const auto script = ParseScript(c.text);
        EXPECT_NE(script.error.find(c.message), std::string::npos) << c.text << " gave: " << script.error;
        // An error leaves no steps at all, not even the good ones before it: the last case starts
        // with a valid "frames" step.
        EXPECT_TRUE(script.steps.empty());
    }
}

// A recording is a whole script after every frame, with each input after the frames that came before it.
TEST(RecorderTest, WritesTheSetUpAndEveryInputByFrameAsAScriptAfterEachFrame) {
    testing_support::TempDir dir;
    platform::SceneRegistry::Register("Empty", [](platform::Scene&) {});
    platform::AppOptions options;
    options.headless = true;
    platform::App app(options);
    ASSERT_TRUE(app.LoadScene("Empty"));
    const std::string path = dir.File("run.json");
    std::string error;
    // The braces hold the seed, the settings and the prefs, in that order.
    auto recorder = platform::Recorder::Open(path, {7, {{"ads.ready", "false"}}, {{"skin", "red"}}}, error);
    ASSERT_TRUE(recorder) << error;
    platform::Input& input = platform::Input::Instance();
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            app.Frame(platform::App::kHeadlessFrame);
            recorder->AfterFrame(app);
        }
    };
    // 270.25 has an exact binary form, so the check further down can compare the position without
    // a tolerance.
    input.Press(0, {270.25f, 480});
    frames(3);
    input.SetKey(platform::Key::Left, true);
    input.SetStick(0.3f);
    frames(2);
    const auto midway = ParseScript(*platform::ReadTextFile(path, platform::kMaxScriptBytes));
    ASSERT_EQ(midway.error, "") << "a crash now would leave a script that plays";
    // The five are touch, 3 frames, key, stick and 2 frames: frames with no new input between them
    // share one step with a count.
    ASSERT_EQ(midway.steps.size(), 5u);
    EXPECT_EQ(std::get<platform::step::Frames>(midway.steps.back()).count, 2);

    input.SetWindowAway(true);
    frames(4);
    // The recorder goes before the input is reset, so nothing the reset changes can end up in the
    // file. Without the reset, the held touch and key would carry over into later tests of the
    // same process.
    recorder.reset();
    input.Reset();
    const auto script = ParseScript(*platform::ReadTextFile(path, platform::kMaxScriptBytes));
    ASSERT_EQ(script.error, "");
    EXPECT_EQ(script.seed, 7u);
    EXPECT_EQ(script.settings, (nlohmann::json{{"ads.ready", "false"}}));
    EXPECT_EQ(script.prefs, (nlohmann::json{{"skin", "red"}}));
    // The five steps from midway, then the lost focus and the 4 frames after it.
    ASSERT_EQ(script.steps.size(), 7u);
    const auto& press = std::get<platform::step::Touch>(script.steps[0]);
    EXPECT_EQ(press.at, (platform::Vec2{270.25f, 480}));
    EXPECT_EQ(std::get<platform::step::Frames>(script.steps[1]).count, 3);
    EXPECT_TRUE(std::get<platform::step::Key>(script.steps[2]).down);
    // An exact match on 0.3f needs the file to hold enough digits to give the same float back.
    EXPECT_EQ(std::get<platform::step::Stick>(script.steps[3]).x, 0.3f);
    EXPECT_EQ(std::get<platform::step::Frames>(script.steps[4]).count, 2);
    EXPECT_TRUE(std::get<platform::step::Focus>(script.steps[5]).lost);
    EXPECT_EQ(std::get<platform::step::Frames>(script.steps[6]).count, 4);
}

TEST(RecorderTest, AFileThatCannotBeWrittenIsRefusedWithItsName) {
    testing_support::TempDir dir;
    // Only the temporary folder exists, not the one named below it, so the file cannot be created.
    const std::string path = dir.File("no-such-folder/run.json");
    std::string error;
    EXPECT_FALSE(platform::Recorder::Open(path, {}, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

}  // namespace
