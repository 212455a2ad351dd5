// The designer's real scene in a headless app, run in a fresh working folder that holds an empty
// Assets/Resources/Levels, so Save and Open work on files the test owns.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/levelgen/levels.h"
#include "platform/core/log.h"
#include "platform/runtime/app.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "support/temp_dir.h"
#include "tools/level_designer/designer_session.h"
#include "tools/level_designer/level_creator.h"
#include "tools/level_designer/level_designer_scene.h"
#include "tools/level_designer/level_preview.h"

class DesignerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The working folder belongs to the whole process, so the old one is kept for TearDown to
        // go back to.
        savedCwd_ = std::filesystem::current_path();
        std::filesystem::create_directories(Folder());
        std::filesystem::current_path(work_.Path());
        // The root is relative, so it depends on the working folder set just above.
        platform::Resources::SetAssetsRoot("Assets");
        platform::Services::Reset();
        platform::Preferences::Instance().Open(data_.Path());
        // The session and the tier table outlive a single test, so both are cleared here and again
        // in TearDown.
        DesignerSession::Current() = {};
        Levels::tiers.reset();
        RegisterLevelDesigner();
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        sink_ = platform::AddLogSink(
            [this](platform::LogLevel, const std::string& line) { log.push_back(line); });
        platform::AppOptions options;
        options.headless = true;
        app_ = std::make_unique<platform::App>(options);
        ASSERT_TRUE(app_->LoadScene(kLevelDesignerScene));
        Frames(1);
    }
    void TearDown() override {
        // The app goes first, while the log sink, the preferences and the working folder it ran
        // with are still in place.
        app_.reset();
        platform::RemoveLogSink(sink_);
        platform::Preferences::Instance().Reset();
        DesignerSession::Current() = {};
        Levels::tiers.reset();
        // Members are destroyed after TearDown, so the process has left the temporary folder by
        // the time work_ removes it.
        std::filesystem::current_path(savedCwd_);
    }

    // Advances the app n frames of one fixed length, so tests count frames rather than real time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->Frame(platform::App::kHeadlessFrame);
    }
    // Looks the path up in the current scene on each call, so after a scene change the same path
    // gives the new scene's object.
    template <class T>
    T& Get(const std::string& path) {
        platform::Object* object = app_->CurrentScene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }
    LevelCreator& Creator() { return Get<LevelCreator>("LevelDesigner"); }
    platform::InputField& Field(const std::string& name) {
        return Get<platform::InputField>("Canvas/" + name);
    }
    platform::Slider& Slider(const std::string& name) { return Get<platform::Slider>("Canvas/" + name); }
    std::string Status() { return Get<platform::Label>("Canvas/Status").text; }

    // The working folder's level folder, and the names of what it holds.
    [[nodiscard]] std::filesystem::path Folder() const {
        return std::filesystem::path(work_.Path()) / "Assets" / "Resources" / "Levels";
    }
    [[nodiscard]] std::vector<std::string> Files() const {
        std::vector<std::string> names;
        // A test may have removed the folder; the iterator would throw on it, so the list is empty
        // instead.
        if (!std::filesystem::is_directory(Folder())) return names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no set order; sorting lets a test compare the whole list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Preferences get a folder of their own, so nothing they write counts among the entries of the
    // working folder.
    testing_support::TempDir work_;
    testing_support::TempDir data_;
    std::unique_ptr<platform::App> app_;
    std::vector<std::string> log;

private:
    std::filesystem::path savedCwd_;
    int sink_ = 0;
};
