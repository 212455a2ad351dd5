// The autopilot headless against real time, at each skill. The engine side plays the first kLevels shipped
// levels from an empty store under the hard profile (the longest levels) at one skill: the "Main" scene,
// App::Frame(1/60) and the bot reading the scene and steering every frame, its deaths, retries and scene
// reloads between tries and levels included. The raw side is the time real play of the same game seconds
// would be allowed at 500 times real time (a manual time of that skill's game seconds / 500), so each
// "ratio autopilot_SKILL" at or below 1 means the autopilot plays at that skill at least 500 times faster
// than real time. A skill that dies plays more game seconds, and its budget grows with them: the ratio
// measures the pace of play, not the length of the run.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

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
double PlayLevels(Skill skill) {
    bench::StartFresh(kSeed);
    platform::AppOptions options;
    options.headless = true;
    options.frames = kMaxFrames;
    platform::App app(options);
    app.LoadScene("Main");
    Autopilot bot({3, kLevels, skill});
    app.Run(&bot);
    return app.Time();
}

std::array<double, kSkills.size()> gameSeconds{};

void BM_AutopilotLevels(benchmark::State& state) {
    const Skill skill = kSkills[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(PlayLevels(skill));
}
BENCHMARK(BM_AutopilotLevels)
    ->DenseRange(0, kSkills.size() - 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

void BM_RealTimeBudget(benchmark::State& state) {
    const double seconds = gameSeconds[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) state.SetIterationTime(seconds / kSpeedGoal);
    state.counters["game_seconds"] = seconds;
}
BENCHMARK(BM_RealTimeBudget)
    ->DenseRange(0, kSkills.size() - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    bench::PrepareHeadlessGame();
    (void)platform::Settings::Instance().Set("tuning.policy", "hard");
    std::vector<bench::Ratio> ratios;
    for (std::size_t i = 0; i < kSkills.size(); ++i) {
        gameSeconds[i] = PlayLevels(kSkills[i]);
        const std::string arg = "/" + std::to_string(i);
        ratios.push_back({"autopilot_" + std::string(SkillName(kSkills[i])), "BM_AutopilotLevels" + arg,
                          "BM_RealTimeBudget" + arg + "/manual_time"});
    }
    return bench::RunAndReport(argc, argv, ratios);
}
