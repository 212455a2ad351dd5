// The gameplay scene as the game runs it: the shipped content, an empty preferences store, services fresh,
// and the headless frame loop of the app. Tests of the scene's own data (prefabs, layout) start from here.
#pragma once

#include <gtest/gtest.h>

#include "content/register_content.h"
#include "platform/runtime/app.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"

namespace content_testing {

class MainSceneApp : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Resources::SetAssetsRoot(PLUMMET_SOURCE_DIR "/Assets");
        platform::Services::Reset();
        platform::Preferences::Instance().Reset();
        content::RegisterContent();
    }
    void TearDown() override {
        platform::Preferences::Instance().Reset();
        platform::Resources::SetAssetsRoot("Assets");
    }

    // Loads "Main" and runs it until the level is built.
    platform::Scene& LoadMain() {
        EXPECT_TRUE(app.LoadScene("Main"));
        Frames(30);
        return app.CurrentScene();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(platform::App::kHeadlessFrame);
    }

    platform::AppOptions Headless() {
        platform::AppOptions options;
        options.headless = true;
        return options;
    }

    platform::App app{Headless()};
};

}  // namespace content_testing
