// Switching scenes as a player does from the menu: "Main" with its level built, then the shop
// "SkinSelection", the credits "Attribution" and back to "Main". A switch is the load itself (the old scene
// destroyed, the new one built) and the new scene's first two frames, in which "Main" also gets its
// difficulty answer and builds its level; the slowest switch of each round counts. The budget it is held to
// is one frame at 60 Hz, so that a tap on a menu button never drops a frame: the ratio is the switch's time
// over 16.7 ms. "Main" plays an ordinary level of the shipped tier with the most steps.
//
// "restart_hitch" is what a player feels at a restart of that level: "Main" loaded again at the end of a
// frame, as the end screen's and the pause screen's buttons ask, and the worst of that frame and the next
// kRestartFrames of the game's own frame loop (the new scene built, its difficulty answer, its level
// generated), over the same 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "game/common/ball_states.h"
#include "game/common/saved_keys.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/runtime/app.h"
#include "platform/storage/preferences.h"
#include "support/game_setup.h"
#include "support/ratio.h"

namespace {

constexpr double kFrameBudget = 1.0 / 60;
constexpr std::uint64_t kSeed = 7;
constexpr const char* kRound[] = {"SkinSelection", "Attribution", "Main"};
constexpr int kRestartFrames = 30;  // the level is built well within them

// The biggest level a player meets: the first of the shipped tier with the most steps, in a fresh game.
std::unique_ptr<platform::App> StartBiggestLevel() {
    const std::int32_t level = bench::FirstLevelOf(bench::LongestShippedTier());
    bench::StartFresh(kSeed);
    platform::Preferences::Instance().SetInt(saved_keys::kCurrentLevel, level);
    platform::AppOptions options;
    options.headless = true;
    auto app = std::make_unique<platform::App>(options);
    app->LoadScene("Main");
    for (int i = 0; i < 5; ++i) app->Frame(platform::App::kHeadlessFrame);
    return app;
}

// The ball waits for its level while it is generated, and plays once it is built.
bool LevelBuilt(platform::Scene& scene) {
    const platform::Object* ball = scene.Find("Player");
    const auto* animator = ball ? ball->GetComponent<platform::Animator>() : nullptr;
    if (!animator) return false;
    const std::string& state = animator->CurrentStateName();
    return state != ball_states::kLevelGeneration && state != ball_states::kWaitingForLevelGeneration;
}

double SecondsOfFrame(platform::App& app) {
    const auto start = std::chrono::steady_clock::now();
    app.Frame(platform::App::kHeadlessFrame);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

void BM_SceneSwitch(benchmark::State& state) {
    const std::unique_ptr<platform::App> started = StartBiggestLevel();
    platform::App& app = *started;
    for (auto _ : state) {
        double slowest = 0;
        for (const char* next : kRound) {
            const auto start = std::chrono::steady_clock::now();
            app.LoadScene(next);
            app.Frame(platform::App::kHeadlessFrame);
            app.Frame(platform::App::kHeadlessFrame);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
            benchmark::DoNotOptimize(app.CurrentScene().Objects().size());
        }
        state.SetIterationTime(slowest);
    }
    state.counters["objects"] = static_cast<double>(app.CurrentScene().Objects().size());
}
BENCHMARK(BM_SceneSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->MinTime(0.5);

void BM_RestartHitch(benchmark::State& state) {
    const std::unique_ptr<platform::App> app = StartBiggestLevel();
    for (auto _ : state) {
        app->CurrentScene().RequestLoad("Main");
        double worst = 0;
        for (int i = 0; i <= kRestartFrames; ++i) worst = std::max(worst, SecondsOfFrame(*app));
        if (!LevelBuilt(app->CurrentScene())) state.SkipWithError("the restarted level was not built");
        state.SetIterationTime(worst);
    }
}
BENCHMARK(BM_RestartHitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

// The other side: one frame at 60 Hz.
void BM_FrameBudget(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(kFrameBudget);
}
BENCHMARK(BM_FrameBudget)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    bench::PrepareHeadlessGame();
    return bench::RunAndReport(
        argc, argv,
        {{"scene_switch", "BM_SceneSwitch/min_time:0.500/manual_time", "BM_FrameBudget/manual_time"},
         {"restart_hitch", "BM_RestartHitch/manual_time", "BM_FrameBudget/manual_time"}});
}
