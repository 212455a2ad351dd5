/*
 * Tests a component that asks the platform services for remote settings, logs where the answer
 * came from and keeps its assignment id. One test hands it answers directly, one lets a real
 * request read a settings file, and one removes the component while its request is still open. The
 * services are shared by the whole process, so they are reset around every test.
 */
#include "game/services/pelm_remote_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/services.h"
#include "support/scene_fixture.h"
#include "support/temp_dir.h"

namespace {

class PelmRemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Services::Reset(); }
    void TearDown() override {
        // The fixture is a member and outlives this call, so the scene is unloaded by hand to have
        // its components gone before the services are reset.
        fixture.scene.Unload();
        platform::Services::Reset();
    }
    PelmRemoteConfig& Start() {
        PelmRemoteConfig* config = nullptr;
        fixture.Build([&](platform::Scene& scene) {
            config = &scene.CreateObject("Services").AddComponent<PelmRemoteConfig>();
        });
        // The request goes out when the component starts, and its answer needs further frames to
        // arrive.
        fixture.Frames(3);
        return *config;
    }

    testing_support::SceneFixture fixture;
};

TEST_F(PelmRemoteConfigTest, SaysWhereTheSettingsCameFrom) {
    struct Case {
        platform::SettingsOrigin origin;
        const char* line;
    };
    PelmRemoteConfig config;
    for (const Case c :
         {Case{platform::SettingsOrigin::Default, "No settings loaded this session; using default values."},
          Case{platform::SettingsOrigin::Cached,
               "No settings loaded this session; using cached values from a previous session."},
          Case{platform::SettingsOrigin::Remote,
               "New settings loaded this session; update values accordingly."}}) {
        std::vector<std::string> lines;
        const int sink =
            platform::AddLogSink([&](platform::LogLevel, const std::string& l) { lines.push_back(l); });
        config.ApplyRemoteSettings({c.origin, nlohmann::json::object()});
        // The sink holds a reference to this pass's local list, so it must go before the list
        // does.
        platform::RemoveLogSink(sink);
        // Comparing the whole list also fails on an extra line.
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
    }
}

TEST_F(PelmRemoteConfigTest, AsksWhenItStartsAndKeepsTheRemoteAssignment) {
    testing_support::TempDir data;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // services open the directory.
    std::ofstream(data.File("remote-settings.json")) << R"({"assignmentId": "a7", "settings": {"k": 1}})";
    platform::Services::Open(data.Path());
    EXPECT_EQ(Start().assignmentId, "a7");
}

// Under the sanitizers this catches a handler that kept a plain pointer.
TEST_F(PelmRemoteConfigTest, AnAnswerAfterItsObjectIsGoneFindsNobody) {
    PelmRemoteConfig* config = nullptr;
    fixture.Build([&](platform::Scene& scene) {
        config = &scene.CreateObject("Services").AddComponent<PelmRemoteConfig>();
    });
    fixture.Frame();  // it starts and asks
    fixture.scene.Unload();
    // With the scene gone the services are stepped by hand, giving the open request time to be
    // answered.
    for (int i = 0; i < 3; ++i) platform::Services::Update(0.1f);
    // Shows that a request really was made; without one the test would pass for nothing.
    EXPECT_EQ(platform::Services::Local().remoteSettings.Dump()["fetches"], 1);
}

}  // namespace
