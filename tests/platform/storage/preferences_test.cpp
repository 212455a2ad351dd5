#include "platform/storage/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "support/temp_dir.h"

namespace {

using platform::Preferences;
using testing_support::TempDir;

class PreferencesTest : public ::testing::Test {
protected:
    void TearDown() override { Preferences::Instance().Reset(); }
    void WriteFile(const std::string& text) { std::ofstream(dir.File("prefs.json")) << text; }
    TempDir dir;
    Preferences& prefs = Preferences::Instance();
};

TEST_F(PreferencesTest, FlushedValuesSurviveAReload) {
    prefs.Open(dir.Path());
    prefs.SetInt("currentLevel", 3);
    prefs.SetString("skin", "red");
    ASSERT_TRUE(prefs.Flush());
    prefs.Open(dir.Path());
    EXPECT_EQ(prefs.GetInt("currentLevel"), 3);
    EXPECT_EQ(prefs.GetString("skin"), "red");
    const auto text = platform::ReadTextFile(dir.File("prefs.json"));
    EXPECT_EQ(nlohmann::json::parse(*text), (nlohmann::json{{"currentLevel", 3}, {"skin", "red"}}));
}

TEST_F(PreferencesTest, UnflushedWritesAreOnlyInMemory) {
    prefs.Open(dir.Path());
    prefs.SetInt("numStars", 5);
    EXPECT_TRUE(prefs.HasKey("numStars"));
    prefs.Open(dir.Path());
    EXPECT_FALSE(prefs.HasKey("numStars"));
}

TEST_F(PreferencesTest, KindsDoNotMix) {
    prefs.Open(dir.Path());
    prefs.SetString("skin", "red");
    EXPECT_EQ(prefs.GetInt("skin", -1), -1);
    prefs.SetInt("skin", 2);
    EXPECT_EQ(prefs.GetString("skin", "none"), "none");
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideAndPlayStartsFromDefaults) {
    struct Case {
        const char* text;
    };
    for (Case c :
         {Case{"{\"currentLevel\": 3,"}, {"[1, 2]"}, {"{\"numStars\": 1.5}"}, {"{\"x\": 99999999999}"}}) {
        WriteFile(c.text);
        std::vector<std::string> warnings;
        const int sink = platform::AddLogSink([&](platform::LogLevel level, const std::string& line) {
            if (level == platform::LogLevel::Warning) warnings.push_back(line);
        });
        prefs.Open(dir.Path());
        platform::RemoveLogSink(sink);
        EXPECT_FALSE(prefs.HasKey("currentLevel")) << c.text;
        EXPECT_TRUE(std::filesystem::exists(dir.File("prefs.json.bad"))) << c.text;
        EXPECT_EQ(platform::ReadTextFile(dir.File("prefs.json.bad")), std::string(c.text));
        ASSERT_EQ(warnings.size(), 1u) << c.text;
        EXPECT_NE(warnings[0].find("prefs.json"), std::string::npos);
        prefs.SetInt("currentLevel", 2);
        EXPECT_TRUE(prefs.Flush());
        std::filesystem::remove(dir.File("prefs.json.bad"));
    }
}

// A child process flushes ever larger stores in a loop and is killed at some moment: the file must always be
// the old or the new store, never a torn one.
TEST_F(PreferencesTest, AKillDuringAFlushLeavesAWholeFile) {
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences& p = Preferences::Instance();
            p.Open(dir.Path());
            for (int i = 0;; ++i) {
                for (int k = 0; k < 50; ++k) p.SetInt("key" + std::to_string(k), i);
                p.Flush();
            }
        }
        usleep(2000 + round * 1500);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const auto text = platform::ReadTextFile(dir.File("prefs.json"));
        if (!text) continue;  // killed before the first rename
        const auto doc = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << "round " << round << ": " << *text;
        ASSERT_EQ(doc.size(), 50u);
        const int first = doc["key0"].get<int>();
        for (int k = 0; k < 50; ++k) EXPECT_EQ(doc["key" + std::to_string(k)].get<int>(), first);
    }
}

}  // namespace
