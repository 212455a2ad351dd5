#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/runtime/app.h"
#include "platform/storage/preferences.h"
#include "support/temp_dir.h"

namespace {

// A real window on SDL's dummy video driver, resized as a drag of its edge does: SDL reports each new size
// as the window's event, which the app reads at the start of its next frame.
class WindowSizeSaveTest : public testing::Test {
protected:
    void SetUp() override {
        platform::Preferences::Instance().Open(dir.Path());
        platform::SceneRegistry::Register("Blank", [](platform::Scene& s) { s.CreateObject("nothing"); });
        platform::AppOptions options;
        options.headless = false;
        options.dataDir = dir.Path();
        app = std::make_unique<platform::App>(options);
        ASSERT_TRUE(app->Start());
        ASSERT_TRUE(app->LoadScene("Blank"));
        for (Uint32 id = 1; !window && id < 1000; ++id) window = SDL_GetWindowFromID(id);
        ASSERT_NE(window, nullptr);
        Turn();
    }
    void TearDown() override {
        app.reset();
        platform::Preferences::Instance().Reset();
    }

    // One turn of the game's frame loop: a frame, then the saves it made.
    bool Turn() {
        const bool more = app->RunOnce();
        platform::Preferences::Instance().SaveDue();
        return more;
    }

    // prefs.json as it is on disk now; a write that changed it is counted.
    nlohmann::json Saved() {
        std::ifstream in(dir.File("prefs.json"));
        std::stringstream text;
        text << in.rdbuf();
        if (text.str() != lastText) ++writes;
        lastText = text.str();
        return nlohmann::json::parse(lastText, nullptr, false);
    }

    testing_support::TempDir dir;
    std::unique_ptr<platform::App> app;
    SDL_Window* window = nullptr;
    int writes = 0;
    std::string lastText;
};

TEST_F(WindowSizeSaveTest, ADragIsWrittenOnceItSettlesWhileASwitchTurnedDuringItIsWrittenAtOnce) {
    nlohmann::json saved = Saved();
    ASSERT_EQ(saved["windowWidth"], 540);
    ASSERT_EQ(saved["windowHeight"], 960);
    writes = 0;

    for (int i = 1; i <= 20; ++i) {
        SDL_SetWindowSize(window, 540 + 10 * i, 960 - 5 * i);
        if (i == 10) platform::Preferences::Instance().SetInt("largeText", 1);
        Turn();
        saved = Saved();
        EXPECT_EQ(saved["windowWidth"], 540) << "frame " << i << " of the drag";
        EXPECT_EQ(saved.value("largeText", 0), i >= 10 ? 1 : 0) << "frame " << i << " of the drag";
    }
    EXPECT_EQ(writes, 1) << "the switch alone is written during the drag";

    // Frames go on at 60 a second; the size is written once it has stood half a second, not before.
    const Uint64 stopped = SDL_GetTicks64();
    while (Saved()["windowWidth"] == 540 && SDL_GetTicks64() - stopped < 3000) Turn();
    EXPECT_GE(SDL_GetTicks64() - stopped, 450u);
    saved = Saved();
    EXPECT_EQ(saved["windowWidth"], 740);
    EXPECT_EQ(saved["windowHeight"], 860);
    EXPECT_EQ(saved["largeText"], 1);
    for (int i = 0; i < 40; ++i) Turn();
    Saved();
    EXPECT_EQ(writes, 2) << "the settled size is written once";
}

TEST_F(WindowSizeSaveTest, ASizeNotSettledWhenTheRunEndsIsSavedWithItsExit) {
    SDL_SetWindowSize(window, 600, 800);
    Turn();
    SDL_SetWindowSize(window, 620, 780);
    Turn();
    app->Quit();
    EXPECT_FALSE(Turn());
    // What the program does at its exit.
    ASSERT_TRUE(platform::Preferences::Instance().SaveChanges());
    const nlohmann::json saved = Saved();
    EXPECT_EQ(saved["windowWidth"], 620);
    EXPECT_EQ(saved["windowHeight"], 780);
}

}  // namespace
