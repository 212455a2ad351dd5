// The autopilot headless against real time. The engine side plays the first kLevels shipped levels from an
// empty store under the hard profile (the longest levels): the "Main" scene, App::Frame(1/60) and the bot
// reading the scene and steering every frame, scene reloads between levels included. The raw side is the
// time real play of the same game seconds would be allowed at 500 times real time (a manual time of
// game seconds / 500), so "ratio autopilot" at or below 1 means the autopilot plays at least 500 times faster
// than real time.
#include <benchmark/benchmark.h>

#include "game/autopilot/autopilot.h"
#include "platform/core/settings.h"
#include "platform/runtime/app.h"
#include "support/game_setup.h"
#include "support/ratio.h"

namespace {

constexpr int kLevels = 10;
constexpr std::uint64_t kSeed = 7;
constexpr double kSpeedGoal = 500;
constexpr std::int64_t kMaxFrames = 60 * 60 * 30;  // half an hour of play: far more than the levels take

// Game seconds played.
double PlayLevels() {
    bench::StartFresh(kSeed);
    platform::AppOptions options;
    options.headless = true;
    options.frames = kMaxFrames;
    platform::App app(options);
    app.LoadScene("Main");
    Autopilot bot({3, kLevels});
    app.Run(&bot);
    return app.Time();
}

double gameSeconds = 0;

void BM_AutopilotLevels(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PlayLevels());
}
BENCHMARK(BM_AutopilotLevels)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RealTimeBudget(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(gameSeconds / kSpeedGoal);
    state.counters["game_seconds"] = gameSeconds;
}
BENCHMARK(BM_RealTimeBudget)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    bench::PrepareHeadlessGame();
    (void)platform::Settings::Instance().Set("tuning.policy", "hard");
    gameSeconds = PlayLevels();
    return bench::RunAndReport(argc, argv,
                               {{"autopilot", "BM_AutopilotLevels", "BM_RealTimeBudget/manual_time"}});
}
