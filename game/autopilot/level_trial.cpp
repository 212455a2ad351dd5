/*
 * Plays one level headless with the autopilot, inside the calling process, and returns how it
 * went. The game reads its level table, preferences, settings, screen and random numbers from
 * process-wide state, so a trial first captures these, overwrites them for its own run and puts
 * them back when it leaves. PlayLevel wraps a single tier as a table and picks a level number for
 * it; PlayTableLevel does the work for both. Since that state is shared, trials must run one after
 * another and not on parallel threads.
 */
#include "game/autopilot/level_trial.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <vector>

#include "game/autopilot/autopilot.h"
#include "game/common/saved_keys.h"
#include "game/common/scene_names.h"
#include "game/levelgen/levels.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_registry.h"
#include "platform/core/settings.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/runtime/app.h"
#include "platform/storage/preferences.h"

namespace {

// What a trial changes of the process, taken when it begins and put back when it ends.
class BorrowedState {
public:
    // The random engine is copied whole, so the caller's sequence later resumes at the same draw.
    // Input is reset once all is captured, so that no touch held by the caller reaches the trial.
    BorrowedState()
        : levels_(Levels::Save()),
          prefs_(platform::Preferences::Instance().ToJson()),
          prefsFile_(platform::Preferences::Instance().FilePath()),
          policy_(platform::Settings::Instance().GetString("tuning.policy")),
          latency_(platform::Settings::Instance().GetString("tuning.latencyMs")),
          design_(platform::Screen::DesignSize()),
          window_(platform::Screen::WindowSize()),
          pixelScale_(platform::Screen::PixelScale()),
          random_(platform::Random::Engine()),
          paused_(platform::AudioListener::IsPaused()) {
        platform::Input::Instance().Reset();
    }
    // Runs on every way out of a trial, including the early return for a refused profile.
    ~BorrowedState() {
        Levels::Restore(std::move(levels_));
        RestorePreferences();
        auto& settings = platform::Settings::Instance();
        (void)settings.Set("tuning.policy", policy_);
        (void)settings.Set("tuning.latencyMs", latency_);
        platform::Screen::Configure(static_cast<int>(design_.x), static_cast<int>(design_.y));
        platform::Screen::SetWindowSize(static_cast<int>(window_.x), static_cast<int>(window_.y),
                                        pixelScale_);
        platform::Random::Engine() = random_;
        platform::AudioListener::SetPause(paused_);
        platform::Input::Instance().Reset();
    }
    BorrowedState(const BorrowedState&) = delete;
    BorrowedState& operator=(const BorrowedState&) = delete;

private:
    // Back to the same folder and the same values, written or not, without touching the file.
    void RestorePreferences() {
        auto& prefs = platform::Preferences::Instance();
        prefs.Reset();
        // The folder is what stands before the last slash: "a/b/prefs.json" reopens "a/b". Without
        // a slash nothing is reopened and only the values come back.
        const std::size_t slash = prefsFile_.find_last_of('/');
        if (!prefsFile_.empty() && slash != std::string::npos) prefs.Open(prefsFile_.substr(0, slash));
        // Clears whatever reopening brought in, so that the captured values alone remain.
        prefs.DeleteAll();
        for (const auto& [key, value] : prefs_.items()) {
            if (value.is_number_integer()) prefs.SetInt(key, value.get<std::int32_t>());
            if (value.is_string()) prefs.SetString(key, value.get<std::string>());
        }
    }

    Levels::Saved levels_;
    nlohmann::json prefs_;
    std::string prefsFile_;
    std::string policy_;
    std::string latency_;
    platform::Vec2 design_, window_;
    float pixelScale_;
    std::mt19937_64 random_;
    bool paused_;
};

}  // namespace

LevelOutcome PlayLevel(const LevelTierDataSet& tier, const std::string& profile, std::uint64_t seed,
                       int tries, Skill skill) {
    // The tier's first level is odd, so it is built from the tier; the largest level number is odd too.
    const std::int64_t level = 2 * std::int64_t{std::max(tier.levelRangeFirst, 1)} - 1;
    // A range starting at 4 plays level 7, and a start below 1 plays level 1. The doubling is done
    // in 64 bits because a large start would overflow 32, and the result is then capped.
    return PlayTableLevel(
        {tier},
        static_cast<std::int32_t>(std::min<std::int64_t>(level, std::numeric_limits<std::int32_t>::max())),
        profile, seed, tries, skill);
}

LevelOutcome PlayTableLevel(const std::vector<LevelTierDataSet>& table, std::int32_t level,
                            const std::string& profile, std::uint64_t seed, int tries, Skill skill) {
    // Checked before anything is borrowed, so this return has nothing to put back.
    if (!platform::SceneRegistry::Find(scene_names::kMain)) {
        platform::LogWarning("AUTOPILOT: no scene \"Main\" to play a trial in");
        return {};
    }
    // Declared ahead of the app and the bot, hence destroyed after them: the caller's state
    // returns only once both are gone.
    BorrowedState borrowed;
    if (auto error = platform::Settings::Instance().Set("tuning.policy", profile)) {
        platform::LogWarning("AUTOPILOT: " + *error);
        return {};
    }
    (void)platform::Settings::Instance().Set("tuning.latencyMs", "0");
    Levels::UseTable(table);
    auto& prefs = platform::Preferences::Instance();
    prefs.Reset();
    prefs.SetInt(saved_keys::kCurrentLevel, std::max(level, 1));
    prefs.SetInt(saved_keys::kSoundEnabled, 0);
    // Must come before the bot is built, since the bot seeds its own misses from a copy of this
    // generator; the same seed then repeats the same play.
    platform::Random::Seed(seed);

    platform::AppOptions options;
    options.headless = true;
    // At least one try, for the frame limit as well as the bot: 3 tries allow (120 + 10) * 60 * 3
    // = 23400 frames.
    const int clampedTries = std::max(tries, 1);
    // Every try ends by then: the bot abandons one that runs longer.
    options.frames = static_cast<std::int64_t>((Autopilot::kTrySeconds + 10) * 60 * clampedTries);
    platform::App app(options);
    app.Start();
    app.LoadScene(scene_names::kMain);
    // With a limit of one level the bot is done, and ends the run, as soon as that level is
    // finished or given up.
    Autopilot bot({clampedTries, 1, skill});
    app.Run(&bot);
    // No outcome recorded gives the same blank result as the early returns, with level and tries
    // at 0.
    if (bot.Outcomes().empty()) return {};
    return bot.Outcomes().front();
}
