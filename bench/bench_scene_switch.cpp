// Switching scenes as a player does from the menu: "Main" with its level built, then the shop
// "SkinSelection", the credits "Attribution" and back to "Main". A switch is the load itself (the old scene
// destroyed, the new one built) and the new scene's first two frames, in which "Main" also gets its
// difficulty answer and builds its level; the slowest switch of each round counts. The budget it is held to
// is one frame at 60 Hz, so that a tap on a menu button never drops a frame: the ratio is the switch's time
// over 16.7 ms. "Main" plays an ordinary level of the shipped tier with the most steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>

#include "game/common/saved_keys.h"
#include "platform/core/scene.h"
#include "platform/runtime/app.h"
#include "platform/storage/preferences.h"
#include "support/game_setup.h"
#include "support/ratio.h"

namespace {

constexpr double kFrameBudget = 1.0 / 60;
constexpr std::uint64_t kSeed = 7;
constexpr const char* kRound[] = {"SkinSelection", "Attribution", "Main"};

void BM_SceneSwitch(benchmark::State& state) {
    // The biggest level a player meets: the first of the shipped tier with the most steps.
    const std::int32_t level = bench::FirstLevelOf(bench::LongestShippedTier());
    bench::StartFresh(kSeed);
    platform::Preferences::Instance().SetInt(saved_keys::kCurrentLevel, level);
    platform::AppOptions options;
    options.headless = true;
    platform::App app(options);
    app.LoadScene("Main");
    for (int i = 0; i < 5; ++i) app.Frame(platform::App::kHeadlessFrame);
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
        {{"scene_switch", "BM_SceneSwitch/min_time:0.500/manual_time", "BM_FrameBudget/manual_time"}});
}
