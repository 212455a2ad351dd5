#include "app/program.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "game/autopilot/autopilot.h"
#include "game/common/scene_names.h"
#include "platform/audio/audio.h"
#include "platform/automation/drawing_hooks.h"
#include "platform/automation/dump.h"
#include "platform/automation/recorder.h"
#include "platform/automation/script_runner.h"
#include "platform/core/backlog.h"
#include "platform/core/build_id.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_registry.h"
#include "platform/core/settings.h"
#include "platform/core/web_page.h"
#include "platform/render/picture_cache.h"
#include "platform/render/text_cache.h"
#include "platform/runtime/app.h"
#include "platform/services/services.h"
#include "platform/storage/files.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/json_reader.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"

namespace app {
namespace {

// The script's set-up first, then settings files, then --set in order: later ones win.
std::optional<std::string> ApplySettings(const platform::AppOptions& o,
                                         const platform::ParsedScript& script) {
    auto& settings = platform::Settings::Instance();
    if (!script.settings.is_null())
        if (auto error = settings.SetFromJson(script.settings)) return o.script + ": " + *error;
    for (const auto& file : o.settingsFiles) {
        const auto doc = platform::ReadJsonFile(file, platform::kMaxSettingsBytes);
        if (!doc.value) return "the settings file " + doc.error;
        if (auto error = settings.SetFromJson(*doc.value)) return file + ": " + *error;
    }
    for (const auto& [key, value] : o.settings)
        if (auto error = settings.Set(key, value)) return *error;
    return std::nullopt;
}

// --seed wins over the "seed" setting, and that over a script's seed; with none the generator keeps its
// system seed, unless the run is recorded: a recording needs to know its seed, so it draws one. The seed in
// use, if known.
std::optional<std::uint64_t> SeedRandom(const platform::AppOptions& o, const platform::ParsedScript& script) {
    const auto& settings = platform::Settings::Instance();
    std::optional<std::uint64_t> seed = o.seed;
    if (!seed && !settings.GetString("seed").empty()) seed = std::stoull(settings.GetString("seed"));
    if (!seed) seed = script.seed;
    if (!seed && !o.record.empty())
        seed = (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();
    if (seed) platform::Random::Seed(*seed);
    return seed;
}

// The settings given to the run, as a recording keeps them; its seed is kept on its own.
nlohmann::json GivenSettings() {
    const auto& settings = platform::Settings::Instance();
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : settings.All())
        if (settings.IsSet(key) && key != "seed") out[key] = value;
    return out;
}

// The window's title names where the recording goes, so a player knows which file to send.
std::unique_ptr<platform::Recorder> StartRecording(platform::App& app, const std::string& path,
                                                   std::uint64_t seed, std::string& error) {
    platform::RecordingSetUp setUp{seed, GivenSettings(), platform::Preferences::Instance().ToJson()};
    auto recorder = platform::Recorder::Open(path, setUp, error);
    if (!recorder) return nullptr;
    const std::string where = std::filesystem::absolute(path).string();
    platform::Log("AUTOMATION: recording the run to " + where);
    app.SetTitle("Plummet - recording to " + where);
    return recorder;
}

// The script's steps first, then the bot: a script can set the stage for it. The recording hears the input
// of both and catches up after each frame.
class Observers : public platform::FrameObserver {
public:
    std::unique_ptr<platform::ScriptRunner> runner;
    std::unique_ptr<Autopilot> autopilot;
    std::unique_ptr<platform::Recorder> recorder;

    void BeforeFrame(platform::App& app) override {
        if (runner) runner->BeforeFrame(app);
        if (autopilot && !app.QuitRequested()) autopilot->BeforeFrame(app);
    }
    void AfterFrame(platform::App& app) override {
        if (runner) runner->AfterFrame(app);
        if (recorder) recorder->AfterFrame(app);
    }
};

}  // namespace

const platform::ProgramFlags& GameFlags() {
    static const platform::ProgramFlags flags{
        scene_names::kMain, {Autopilot::Flag()}, {Autopilot::SkillFlag()}};
    return flags;
}

int Refuse(const std::string& name, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), message.c_str());
    return kBadInput;
}

int RunProgram(const platform::AppOptions& options, const std::string& name,
               const std::function<void()>& registerScenes) {
    platform::ParsedScript script;
    if (!options.script.empty()) {
        const auto file = platform::ReadFile(options.script, platform::kMaxScriptBytes);
        if (!file.text) return Refuse(name, "the script " + file.error);
        script = platform::ParseScript(*file.text, options.script);
        if (!script.error.empty()) return Refuse(name, script.error);
    }
    Autopilot::DefineSettings();
    if (auto error = ApplySettings(options, script)) return Refuse(name, *error);
    const auto seed = SeedRandom(options, script);
    if (!std::filesystem::is_directory(options.assetsDir + "/Resources"))
        return Refuse(name,
                      "the assets folder " + options.assetsDir + " has no Resources/ folder (see --assets)");
    platform::Resources::SetAssetsRoot(options.assetsDir);

    // The audio device opens after the first frame, first of the backlog (a browser takes a tenth of a second
    // for it): by then the log file is open, and the audio driver's own messages go there.
    platform::backlog::Add([headless = options.headless] { platform::Audio::Open(headless); });
    registerScenes();
    if (!platform::SceneRegistry::Find(options.startScene))
        return Refuse(name, "no scene named \"" + options.startScene + "\"");
    std::error_code ec;
    if (std::filesystem::exists(options.dataDir, ec) && !std::filesystem::is_directory(options.dataDir, ec))
        return Refuse(name,
                      "the data folder " + options.dataDir + " is a file, not a folder (see --data-dir)");
    if (!platform::MakeDirectories(options.dataDir))
        return Refuse(name, "cannot create the data folder " + options.dataDir);
    platform::OpenLogFile(options.dataDir + "/plummet.log");
    platform::InstallDrawingHooks();
    std::string lockError;
    const auto lock = platform::FolderLock::Acquire(options.dataDir, lockError);
    if (!lock) platform::LogWarning(name + ": " + lockError + "; this run plays without saving");
    // What an earlier run of this build painted and set is read rather than made again; a run without the
    // folder's lock leaves the pictures to the one that holds it. Each program keeps its own: the game and
    // the designer are different builds.
    if (lock) {
        const std::string kept = options.dataDir + "/pictures/" + name;
        platform::PictureCache::Use(kept, platform::ProgramBuildId());
        platform::TextCache::Use(kept, platform::ProgramBuildId());
    }
    // A replay starts from the recorded saved state and leaves the player's own saves alone.
    if (script.prefs.is_null())
        platform::Preferences::Instance().Open(options.dataDir,
                                               lock ? "" : "Progress is not saved in this run");
    else if (auto error = platform::Preferences::Instance().Replace(script.prefs); !error.empty())
        return Refuse(name, options.script + ": the saved state of \"prefs\" cannot be used: " + error);
    platform::Services::Open(options.dataDir);

    // On the heap, shared with the frame loop: in a browser the loop outlives this function's stack.
    auto app = std::make_shared<platform::App>(options);
    if (!app->Start()) return Refuse(name, "cannot open the window (try --headless)");
    auto observers = std::make_shared<Observers>();
    if (!options.record.empty()) {
        std::string error;
        observers->recorder = StartRecording(*app, options.record, *seed, error);
        if (!observers->recorder) return Refuse(name, error);
    }
    app->LoadScene(options.startScene);
    if (!options.script.empty())
        observers->runner = std::make_unique<platform::ScriptRunner>(std::move(script.steps), name);
    if (options.Has(Autopilot::Flag().flag))
        observers->autopilot = std::make_unique<Autopilot>(Autopilot::LimitsFromSettings());
    // A browser tab never reaches the exit below: its saves are written when the page is hidden.
    platform::web::OnPageHidden([] { platform::Preferences::Instance().SaveChanges(); });
    platform::web::ShareState([app] { return platform::BuildDump(*app).dump(); });
    platform::web::RunFrames([app, observers] {
        const bool more = app->RunOnce(observers.get());
        // A tab may be closed, and a game killed or crashed, at any moment without an exit: a change is saved
        // by the frame that made it, and a save that failed is tried again a few seconds on.
        platform::Preferences::Instance().SaveDue();
        return more;
    });
    int status = app->ExitStatus();
    if (observers->autopilot) std::printf("%s\n", observers->autopilot->Summary().c_str());
    if (observers->recorder) {
        std::fprintf(stderr, "%s: the run was recorded to %s\n", name.c_str(),
                     observers->recorder->Path().c_str());
        observers->recorder.reset();
    }

    if (!options.dump.empty() && !platform::WriteDump(*app, options.dump, name)) status = status ? status : 1;
    if (!options.screenshot.empty()) {
        auto& shoot = platform::Hooks().screenshot;
        if (!shoot || !shoot(*app, options.screenshot)) {
            std::fprintf(stderr, "%s: cannot write the screenshot %s\n", name.c_str(),
                         options.screenshot.c_str());
            status = status ? status : 1;
        }
    }
    // Unchanged saves are not written again: a write is a disk sync, paid at every exit.
    platform::Preferences::Instance().SaveChanges();
    platform::Audio::Close();
    platform::CloseLogFile();
    return status;
}

}  // namespace app
