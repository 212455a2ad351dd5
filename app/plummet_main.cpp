// plummet: parses the flags, sets up the data folder, settings and scenes, and runs the frame loop.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/register_content.h"
#include "game/autopilot/autopilot.h"
#include "platform/audio/audio.h"
#include "platform/automation/drawing_hooks.h"
#include "platform/automation/dump.h"
#include "platform/automation/script_runner.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_registry.h"
#include "platform/core/settings.h"
#include "platform/runtime/app.h"
#include "platform/runtime/options.h"
#include "platform/services/services.h"
#include "platform/storage/files.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/json_reader.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"

namespace {

constexpr int kBadInput = 2;

int Refuse(const std::string& message) {
    std::fprintf(stderr, "plummet: %s\n", message.c_str());
    return kBadInput;
}

// Settings files first, then --set in order: later ones win.
std::optional<std::string> ApplySettings(const platform::AppOptions& o) {
    auto& settings = platform::Settings::Instance();
    for (const auto& file : o.settingsFiles) {
        const auto doc = platform::ReadJsonFile(file);
        if (!doc.value) return "the settings file " + doc.error;
        if (auto error = settings.SetFromJson(*doc.value)) return file + ": " + *error;
    }
    for (const auto& [key, value] : o.settings)
        if (auto error = settings.Set(key, value)) return *error;
    return std::nullopt;
}

// --seed wins over the "seed" setting; with neither the generator keeps its system seed.
void SeedRandom(const platform::AppOptions& o) {
    const auto& settings = platform::Settings::Instance();
    if (o.seed)
        platform::Random::Seed(*o.seed);
    else if (!settings.GetString("seed").empty())
        platform::Random::Seed(std::stoull(settings.GetString("seed")));
}

// The script's steps first, then the bot: a script can set the stage for it.
class Observers : public platform::FrameObserver {
public:
    std::unique_ptr<platform::ScriptRunner> runner;
    std::unique_ptr<Autopilot> autopilot;

    void BeforeFrame(platform::App& app) override {
        if (runner) runner->BeforeFrame(app);
        if (autopilot && !app.QuitRequested()) autopilot->BeforeFrame(app);
    }
    void AfterFrame(platform::App& app) override {
        if (runner) runner->AfterFrame(app);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = platform::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (std::holds_alternative<platform::HelpRequested>(parsed)) {
        std::fputs(platform::UsageText().c_str(), stdout);
        return 0;
    }
    if (auto* error = std::get_if<platform::ParseError>(&parsed)) return Refuse(error->message);
    const auto& options = std::get<platform::AppOptions>(parsed);

    if (auto error = ApplySettings(options)) return Refuse(*error);
    SeedRandom(options);
    if (!std::filesystem::is_directory(options.assetsDir + "/Resources"))
        return Refuse("the assets folder " + options.assetsDir + " has no Resources/ folder (see --assets)");
    platform::Resources::SetAssetsRoot(options.assetsDir);

    std::vector<platform::ScriptStep> steps;
    if (!options.script.empty()) {
        const auto file = platform::ReadFile(options.script);
        if (!file.text) return Refuse("the script " + file.error);
        auto script = platform::ParseScript(*file.text, options.script);
        if (!script.error.empty()) return Refuse(script.error);
        steps = std::move(script.steps);
    }

    content::RegisterContent();
    platform::Audio::Open(options.headless);
    platform::InstallDrawingHooks();
    if (!platform::SceneRegistry::Find(options.startScene))
        return Refuse("no scene named \"" + options.startScene + "\"");
    std::error_code ec;
    if (std::filesystem::exists(options.dataDir, ec) && !std::filesystem::is_directory(options.dataDir, ec))
        return Refuse("the data folder " + options.dataDir + " is a file, not a folder (see --data-dir)");
    if (!platform::MakeDirectories(options.dataDir))
        return Refuse("cannot create the data folder " + options.dataDir);
    platform::OpenLogFile(options.dataDir + "/plummet.log");
    std::string lockError;
    const auto lock = platform::FolderLock::Acquire(options.dataDir, lockError);
    if (!lock) platform::LogWarning("plummet: " + lockError + "; this run plays without saving");
    platform::Preferences::Instance().Open(options.dataDir, lock ? "" : "Progress is not saved in this run");
    platform::Services::Open(options.dataDir);

    platform::App app(options);
    if (!app.Start()) return Refuse("cannot open the window (try --headless)");
    app.LoadScene(options.startScene);
    Observers observers;
    if (!options.script.empty())
        observers.runner = std::make_unique<platform::ScriptRunner>(std::move(steps));
    if (options.autopilot) observers.autopilot = std::make_unique<Autopilot>(Autopilot::LimitsFromSettings());
    int status = app.Run(&observers);
    if (observers.autopilot) std::printf("%s\n", observers.autopilot->Summary().c_str());

    if (!options.dump.empty() && !platform::WriteDump(app, options.dump)) status = status ? status : 1;
    if (!options.screenshot.empty()) {
        auto& shoot = platform::Hooks().screenshot;
        if (!shoot || !shoot(app, options.screenshot)) {
            std::fprintf(stderr, "plummet: cannot write the screenshot %s\n", options.screenshot.c_str());
            status = status ? status : 1;
        }
    }
    platform::Preferences::Instance().Flush();
    platform::Audio::Close();
    platform::CloseLogFile();
    return status;
}
