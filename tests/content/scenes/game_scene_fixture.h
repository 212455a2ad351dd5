// The game's scenes as the game loads them: a headless app over the shipped assets and content, the saved
// state in a fresh folder, fresh services, the random generator at a fixed seed (so a test plays the same
// levels at every run, and a failure repeats), and the warnings the run logs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/register_content.h"
#include "game/levelgen/levels.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/runtime/app.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "support/temp_dir.h"

namespace testing_support {

class GameSceneTest : public ::testing::Test {
protected:
    static constexpr std::uint64_t kSeed = 1;

    void SetUp() override {
        platform::Resources::SetAssetsRoot(PLUMMET_SOURCE_DIR "/Assets");
        platform::Random::Seed(kSeed);
        platform::Services::Reset();
        Levels::tiers.reset();  // read afresh from the shipped files, as a launch does, whatever ran before
        platform::Preferences::Instance().Reset();
        platform::Preferences::Instance().Open(data.Path());
        content::RegisterContent();
        sink = platform::AddLogSink([this](platform::LogLevel level, const std::string& line) {
            if (level == platform::LogLevel::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        app.reset();
        platform::RemoveLogSink(sink);
        platform::Preferences::Instance().Reset();
        platform::Services::Reset();
        platform::Resources::SetAssetsRoot("Assets");
    }

    // A headless app that has loaded the scene and played one frame of it.
    platform::App& Open(const std::string& scene) {
        platform::AppOptions options;
        options.headless = true;
        options.openWidth = window.first;
        options.openHeight = window.second;
        app = std::make_unique<platform::App>(options);
        EXPECT_TRUE(app->LoadScene(scene)) << scene;
        Frames(1);
        return *app;
    }
    // "Main" once its level is built and the ball is released.
    platform::Scene& OpenBuiltMain() {
        Open("Main");
        Frames(30);
        return Scene();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame(platform::App::kHeadlessFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    [[nodiscard]] platform::Scene& Scene() const { return app->CurrentScene(); }

    TempDir data;
    std::pair<int, int> window{0,
                               0};  // the window's size in points for the next Open; 0 × 0: the design size
    std::unique_ptr<platform::App> app;
    std::vector<std::string> warnings;
    int sink = 0;
};

}  // namespace testing_support
