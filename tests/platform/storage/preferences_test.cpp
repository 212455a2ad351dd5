#include "platform/storage/preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/folder_lock.h"
#include "support/temp_dir.h"

namespace {

using platform::Preferences;
using ::testing::Each;
using ::testing::Not;
using ::testing::StartsWith;
using testing_support::TempDir;

std::vector<std::string> Entries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename());
    return names;
}

class PreferencesTest : public ::testing::Test {
protected:
    void TearDown() override {
        Preferences::Instance().Reset();
        Preferences::Instance().UseClock(nullptr);
    }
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
    const auto text = platform::ReadTextFile(dir.File("prefs.json"), platform::kMaxSaveBytes);
    EXPECT_EQ(nlohmann::json::parse(*text), (nlohmann::json{{"currentLevel", 3}, {"skin", "red"}}));
}

TEST_F(PreferencesTest, UnflushedWritesAreOnlyInMemory) {
    prefs.Open(dir.Path());
    prefs.SetInt("numStars", 5);
    EXPECT_TRUE(prefs.HasKey("numStars"));
    prefs.Open(dir.Path());
    EXPECT_FALSE(prefs.HasKey("numStars"));
}

// A browser saves the store at the end of each frame that changed it, and only then.
TEST_F(PreferencesTest, OnlyAWriteThatChangesTheStoreLeavesItUnsavedUntilTheNextFlush) {
    prefs.Open(dir.Path());
    prefs.SetInt("numStars", 5);
    prefs.SetString("skin", "red");
    ASSERT_TRUE(prefs.Flush());
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    const struct {
        const char* what;
        std::function<void()> write;
        bool changes;
    } cases[] = {
        {"the same integer", [&] { prefs.SetInt("numStars", 5); }, false},
        {"the same string", [&] { prefs.SetString("skin", "red"); }, false},
        {"a missing key deleted", [&] { prefs.DeleteKey("absent"); }, false},
        {"another integer", [&] { prefs.SetInt("numStars", 6); }, true},
        {"a string for an integer", [&] { prefs.SetString("numStars", "6"); }, true},
        {"a new key", [&] { prefs.SetInt("currentLevel", 2); }, true},
        {"a key deleted", [&] { prefs.DeleteKey("skin"); }, true},
        {"everything deleted", [&] { prefs.DeleteAll(); }, true},
    };
    for (const auto& c : cases) {
        c.write();
        EXPECT_EQ(prefs.HasUnsavedChanges(), c.changes) << c.what;
        prefs.Flush();
        EXPECT_FALSE(prefs.HasUnsavedChanges()) << c.what;
    }
}

// An exit saves only what the file does not hold yet: nothing when the run changed nothing, every change
// otherwise, a save that failed earlier in the run, and a file whose bad values were kept aside (left as it
// was, the next run would keep it aside again).
TEST_F(PreferencesTest, SavingChangesWritesOnlyWhatTheFileDoesNotHold) {
    const struct {
        const char* what;
        const char* file;  // prefs.json before the run; nullptr for none
        std::function<void()> play;
        const char* saved;  // prefs.json after SaveChanges; nullptr when it writes nothing
    } cases[] = {
        {"nothing changed", R"({"currentLevel": 3})", [&] { prefs.SetInt("currentLevel", 3); }, nullptr},
        {"a change", R"({"currentLevel": 3})", [&] { prefs.SetInt("currentLevel", 4); },
         R"({"currentLevel": 4})"},
        {"a change undone", R"({"currentLevel": 3})",
         [&] {
             prefs.SetInt("currentLevel", 4);
             prefs.SetInt("currentLevel", 3);
         },
         R"({"currentLevel": 3})"},
        {"bad values kept aside", R"({"currentLevel": 3, "x": 1.5})", [] {}, R"({"currentLevel": 3})"},
        {"a file that is not JSON kept aside", "{", [] {}, "{}"},
        {"a save that failed", nullptr,
         [&] {
             prefs.SetInt("currentLevel", 5);
             std::filesystem::remove_all(dir.Path());
             EXPECT_FALSE(prefs.Flush());
             std::filesystem::create_directory(dir.Path());
         },
         R"({"currentLevel": 5})"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directory(dir.Path());
        if (c.file) WriteFile(c.file);
        prefs.Open(dir.Path());
        // Gone from under the store: only a write brings it back.
        std::filesystem::remove(dir.File("prefs.json"));
        c.play();
        EXPECT_TRUE(prefs.SaveChanges()) << c.what;
        const auto text = platform::ReadTextFile(dir.File("prefs.json"), platform::kMaxSaveBytes);
        EXPECT_EQ(text.has_value(), c.saved != nullptr) << c.what;
        if (text && c.saved) {
            EXPECT_EQ(nlohmann::json::parse(*text), nlohmann::json::parse(c.saved)) << c.what;
        }
        EXPECT_FALSE(prefs.HasUnsavedChanges()) << c.what;
    }
}

TEST_F(PreferencesTest, KindsDoNotMix) {
    prefs.Open(dir.Path());
    prefs.SetString("skin", "red");
    EXPECT_EQ(prefs.GetInt("skin", -1), -1);
    prefs.SetInt("skin", 2);
    EXPECT_EQ(prefs.GetString("skin", "none"), "none");
}

std::vector<std::string> WarningsWhile(const std::function<void()>& action) {
    std::vector<std::string> warnings;
    const int sink = platform::AddLogSink([&](platform::LogLevel level, const std::string& line) {
        if (level == platform::LogLevel::Warning) warnings.push_back(line);
    });
    action();
    platform::RemoveLogSink(sink);
    return warnings;
}

// Every file that is not a JSON object is kept under a backup name of its own, never over an earlier one.
TEST_F(PreferencesTest, AFileThatIsNotJsonIsKeptAsideUnderANameOfItsOwn) {
    const std::vector<std::string> texts = {"{\"currentLevel\": 3,", "[1, 2]", "", std::string(100000, '[')};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        WriteFile(texts[i]);
        const auto warnings = WarningsWhile([&] { prefs.Open(dir.Path()); });
        EXPECT_FALSE(prefs.HasKey("currentLevel")) << i;
        const std::string backup =
            dir.File(i == 0 ? "prefs.json.bad" : "prefs.json.bad" + std::to_string(i + 1));
        EXPECT_EQ(platform::ReadTextFile(backup, platform::kMaxSaveBytes), texts[i]) << i;
        ASSERT_FALSE(warnings.empty());
        EXPECT_NE(warnings[0].find("prefs.json"), std::string::npos) << warnings[0];
        EXPECT_LT(warnings[0].size(), 300u) << "the warning quotes at most a short prefix";
        prefs.SetInt("currentLevel", 2);
        EXPECT_TRUE(prefs.Flush());
    }
    EXPECT_EQ(platform::ReadTextFile(dir.File("prefs.json.bad"), platform::kMaxSaveBytes), texts[0]);
}

// One bad value no longer throws the whole save away: the good keys stay, the bad ones are named, and the
// file is kept aside before the next save writes over it. A value out of the parser's bounds (nested too
// deep, a number beyond a double) and a value under the empty key are bad values like any other.
TEST_F(PreferencesTest, OnlyTheBadValuesStartFromTheirDefaults) {
    struct Case {
        std::string bad;   // members between the good ones
        std::string warn;  // a warning names the bad key and its value
    };
    const std::string deep = std::string(70, '[') + std::string(70, ']');
    const Case cases[] = {
        {R"("numStars": 1.5, "x": 99999999999)", "\"x\" holds 99999999999"},
        {R"("numStars": 1.5)", "\"numStars\" holds 1.5"},
        {R"("": [1])", "\"\" holds [1]"},
        {R"("numStars": 1e309)", "\"numStars\" holds 1e309"},
        {R"("numStars": )" + deep, "\"numStars\" holds [[[["},
    };
    for (const Case& c : cases) {
        const std::string text = R"({"currentLevel": 3, )" + c.bad + R"(, "skin": "red"})";
        WriteFile(text);
        const auto warnings = WarningsWhile([&] { prefs.Open(dir.Path()); });
        EXPECT_EQ(prefs.GetInt("currentLevel"), 3) << c.bad;
        EXPECT_EQ(prefs.GetString("skin"), "red") << c.bad;
        EXPECT_FALSE(prefs.HasKey("numStars") || prefs.HasKey("") || prefs.HasKey("x")) << c.bad;
        std::string all;
        for (const auto& w : warnings) all += w + "\n";
        EXPECT_NE(all.find(c.warn), std::string::npos) << all;
        EXPECT_TRUE(prefs.Flush());
        EXPECT_EQ(platform::ReadTextFile(dir.File("prefs.json.bad"), platform::kMaxSaveBytes), text) << c.bad;
        std::filesystem::remove(dir.File("prefs.json.bad"));
    }
}

// A save that is there but cannot be read (here a folder in its place) is never written over.
TEST_F(PreferencesTest, AnUnreadableSaveIsLeftUntouched) {
    std::filesystem::create_directory(dir.File("prefs.json"));
    std::ofstream(dir.File("prefs.json") + "/inside") << "x";
    const auto warnings = WarningsWhile([&] { prefs.Open(dir.Path()); });
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find("prefs.json is a folder"), std::string::npos) << warnings[0];
    prefs.SetInt("currentLevel", 4);
    EXPECT_FALSE(prefs.Flush());
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("prefs.json")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("prefs.json") + "/inside"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.json.bad")));
    EXPECT_TRUE(prefs.TakeProblem());
}

// A run told not to save (another instance holds the folder) reads the save and leaves it as it is.
TEST_F(PreferencesTest, ARunWithoutSavingReadsButNeverWrites) {
    WriteFile(R"({"currentLevel": 5, "numStars": 1.5})");
    prefs.Open(dir.Path(), "not saved");
    EXPECT_EQ(prefs.GetInt("currentLevel"), 5);
    prefs.SetInt("currentLevel", 6);
    EXPECT_FALSE(prefs.Flush());
    EXPECT_EQ(platform::ReadTextFile(dir.File("prefs.json"), platform::kMaxSaveBytes),
              R"({"currentLevel": 5, "numStars": 1.5})");
    EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.json.bad")));
    EXPECT_EQ(prefs.TakeProblem(), "not saved");
    EXPECT_EQ(prefs.TakeProblem(), std::nullopt);
}

TEST_F(PreferencesTest, AFailedSaveIsReportedOnce) {
    prefs.Open(dir.Path() + "/gone");
    EXPECT_EQ(prefs.TakeProblem(), std::nullopt);
    EXPECT_FALSE(prefs.Flush());
    EXPECT_FALSE(prefs.Flush());
    EXPECT_TRUE(prefs.TakeProblem());
    EXPECT_EQ(prefs.TakeProblem(), std::nullopt);
}

// A store that keeps failing (its folder gone) under the frame loop's save, frame by frame at 60 a second:
// the first failure, a frame's or a save point's, starts a run of tries 5 s apart, logged once as it starts
// and once as it ends, and the try that works writes the newest state; a save that cannot wait (a hidden
// page, the exit) tries at once.
TEST_F(PreferencesTest, AFailingSaveIsTriedAgainEveryFiveSecondsAndLoggedOncePerRunOfFailures) {
    const struct {
        const char* what;
        bool failedSavePoint;  // the first failure is a save point's Flush rather than a frame's save
        bool saveAtOnce;       // SaveChanges when the folder is back, before the next try is due
        double savedAt;  // the try that works, after three at 0 s, 5 s and 10 s; the folder is back at 12 s
    } cases[] = {
        {"the frames' saves", false, false, 15.0},
        {"the frames after a failed save point", true, false, 15.0},
        {"a save that cannot wait", false, true, 12.5},
    };
    for (const auto& c : cases) {
        prefs.Open(dir.Path());
        double now = 0;
        prefs.UseClock([&] { return now; });
        std::filesystem::remove_all(dir.Path());
        std::vector<std::pair<platform::LogLevel, std::string>> log;
        const int sink = platform::AddLogSink(
            [&](platform::LogLevel level, const std::string& line) { log.emplace_back(level, line); });
        prefs.SetInt("currentLevel", 1);
        if (c.failedSavePoint) {
            EXPECT_FALSE(prefs.Flush()) << c.what;
        }
        std::optional<double> savedAt;
        for (int frame = 0; frame <= 20 * 60 && !savedAt; ++frame) {
            now = frame / 60.0;
            if (frame == 12 * 60) std::filesystem::create_directory(dir.Path());
            // The newest state, changed while the saves fail.
            if (frame == 12 * 60 + 30) {
                prefs.SetInt("currentLevel", 7);
                if (c.saveAtOnce) {
                    EXPECT_TRUE(prefs.SaveChanges()) << c.what;
                }
            }
            prefs.SaveDue();
            if (std::filesystem::exists(dir.File("prefs.json"))) savedAt = now;
        }
        platform::RemoveLogSink(sink);
        ASSERT_TRUE(savedAt) << c.what;
        EXPECT_NEAR(*savedAt, c.savedAt, 1e-9) << c.what;
        const auto text = platform::ReadTextFile(dir.File("prefs.json"), platform::kMaxSaveBytes);
        EXPECT_EQ(nlohmann::json::parse(*text), (nlohmann::json{{"currentLevel", 7}})) << c.what;
        ASSERT_EQ(log.size(), 2u) << c.what;
        EXPECT_EQ(log[0].first, platform::LogLevel::Warning) << c.what;
        EXPECT_THAT(log[0].second, ::testing::HasSubstr("trying again every 5 s")) << c.what;
        EXPECT_THAT(log[1].second, ::testing::HasSubstr("saved again, after 3 failed tries")) << c.what;
        EXPECT_FALSE(prefs.HasUnsavedChanges()) << c.what;
    }
}

// A save that works ends the run of failures: the next failure is logged again, and its retry is timed from
// it.
TEST_F(PreferencesTest, ASaveThatWorksEndsTheRunOfFailures) {
    prefs.Open(dir.Path());
    double now = 0;
    prefs.UseClock([&] { return now; });
    const auto warnings = WarningsWhile([&] {
        for (int run = 0; run < 2; ++run) {
            std::filesystem::remove_all(dir.Path());
            prefs.SetInt("currentLevel", run);
            prefs.SaveDue();
            std::filesystem::create_directory(dir.Path());
            now += 4.9;
            prefs.SaveDue();
            EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.json"))) << "run " << run;
            now += 0.1;
            prefs.SaveDue();
            EXPECT_TRUE(std::filesystem::exists(dir.File("prefs.json"))) << "run " << run;
        }
    });
    EXPECT_EQ(warnings.size(), 2u);
}

// Two processes flushing into one folder at once: each writes through its own temporary file, so the save is
// always one whole store or the other, never empty or mixed.
TEST_F(PreferencesTest, TwoWritersNeverLeaveATornSave) {
    std::vector<pid_t> children;
    for (int writer = 0; writer < 2; ++writer) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences& p = Preferences::Instance();
            p.Open(dir.Path());
            for (int k = 0; k < 20 + writer * 30; ++k) p.SetInt("key" + std::to_string(k), writer);
            for (;;) p.Flush();
        }
        children.push_back(child);
    }
    for (int i = 0; i < 200; ++i) {
        usleep(1000);
        const auto text = platform::ReadTextFile(dir.File("prefs.json"), platform::kMaxSaveBytes);
        if (!text) continue;
        const auto doc = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_TRUE(doc.is_object()) << *text;
        ASSERT_TRUE(doc.size() == 20u || doc.size() == 50u) << *text;
    }
    for (pid_t child : children) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

TEST(FolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    std::string error;
    auto first = platform::FolderLock::Acquire(dir.Path(), error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(platform::FolderLock::Acquire(dir.Path(), error));
    EXPECT_NE(error.find("another Plummet is running"), std::string::npos) << error;
    first.reset();
    EXPECT_TRUE(platform::FolderLock::Acquire(dir.Path(), error));
}

// A child process flushes ever larger stores in a loop and is killed at some moment: the file must always be
// the old or the new store, never a torn one; the next run clears the temporary a killed write left.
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
        const auto text = platform::ReadTextFile(dir.File("prefs.json"), platform::kMaxSaveBytes);
        // The next run clears what a killed write left behind, and a temporary named as the writer names its
        // own stands for one the kill missed.
        std::ofstream(dir.File(".prefs.json.tmp-Kq81zX")) << "{";
        Preferences::Instance().Open(dir.Path());
        EXPECT_THAT(Entries(dir.Path()), Each(Not(StartsWith(".prefs.json.tmp-")))) << "round " << round;
        Preferences::Instance().Reset();
        if (!text) continue;  // killed before the first rename
        const auto doc = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << "round " << round << ": " << *text;
        ASSERT_EQ(doc.size(), 50u);
        const int first = doc["key0"].get<int>();
        for (int k = 0; k < 50; ++k) EXPECT_EQ(doc["key" + std::to_string(k)].get<int>(), first);
    }
}

}  // namespace
